// TODO(#4): the riding itself.
#include "game/rider/CharacterController.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerManager.h"

namespace velo {

// Empty bodies that let callers of the riding classes link. Commands ignore their arguments and
// change no state, and queries return a value-initialised result. Nothing here starts a routine or
// touches a component, so the calls may come in any order. A program may hold just one definition
// of such a member, so a body here can't be linked together with another of the same signature,
// such as `Player::Turn` in PlayerSteering.cpp.
Player::Player() = default;
std::string Player::GetCharacterID() const { return {}; }
void Player::SetSpeed(float) {}
void Player::IncreaseSpeed(float) {}
void Player::RevEngine() {}
void Player::SetFlames(bool, bool) {}
void Player::StopAudio() {}
void Player::Turn(float) {}
void Player::GhostTurn(float) {}
void Player::SetRotation(float) {}
void Player::SetLeanRotation(float) {}
void Player::StopTurningImmediately() {}
void Player::ForceTurn() {}
void Player::SetTransform(Vec3, Quat) {}
void Player::SetKinematic(bool) {}
// The reference is empty here and in the view getters below, so a caller has to test it before
// going through it.
Ref<Rigidbody> Player::GhostRigidbody() const { return {}; }
Vec3 Player::GhostPosition() const { return {}; }
Ref<Object> Player::ThirdPersonTransform() const { return {}; }
Ref<Object> Player::BirdseyeViewTransform() const { return {}; }
Ref<Object> Player::FirstPersonTransform() const { return {}; }
Ref<Object> Player::GetView(std::string_view) const { return {}; }
Ref<Object> Player::TransformForStr(std::string_view) const { return {}; }
void Player::Crash(Object*, int) {}
void Player::GhostCrash(bool) {}
void Player::RespawnInSeconds(float) {}
void Player::RespawnSetup() {}
void Player::SpawnRagdoll() {}
void Player::SetCanCrash(bool) {}
void Player::SetCanScore(bool) {}
void Player::MakeInvincible(bool) {}
void Player::SlideAndStop() {}
void Player::StopAllCollisions() {}
void Player::StopCollisions() {}
// The pose is not read, so two calls give the same value and a distance measured between them is
// 0.
Vec3 Player::GetLocation() const { return {}; }
void Player::OnCollision(const Collision&) {}
void Player::AnimateDriveIn(bool) {}
void Player::AnimateDriveIn2() {}
void Player::Taunt(int) {}
void Player::TauntWithoutVO(int) {}
void Player::TauntWheelie() {}
void Player::StoreTaunt() {}
void Player::StartTitleDriving() {}
void Player::StopTitleDriving(bool) {}
void Player::StartLeanDriving() {}
void Player::StandIdle() {}
void Player::StandTaunt() {}
void Player::Slowdown() {}
void Player::Speedup() {}
void Player::ShowName(std::string_view) {}
void Player::HideName() {}
void Player::ShowFloatingText(const std::string&, Vec3) {}
void Player::SetVisibility(bool) {}
void Player::SetFirstPersonView(bool) {}
void Player::SetColor(Color) {}
void Player::ShowFrontLights(bool) {}
void Player::SetBike(const std::string&) {}
void Player::OnCreate() {}
void Player::OnEnable() {}
void Player::OnStart() {}
void Player::OnStep() {}
void Player::OnFrame() {}
void Player::OnDestroy() {}
void Player::DriveInTaunt(int) {}
// Neither the type nor the pose is read and no rider is made. `playerInput_` and
// `networkOpponent_` stay as they were, and the getters in the header return them like that.
void PlayerManager::SetupPlayers(GameType, Vec3, Quat) {}
void PlayerManager::Clear() {}
void PlayerManager::DriveIn(Player&) {}
void PlayerManager::DriveInOpponent() {}
void PlayerInput::Taunt(int) {}
void PlayerInput::OnCreate() {}
void PlayerInput::OnFrame() {}
void CharacterController::SetMotorcycle(Player&) {}
void CharacterController::StepOldPhysics() {}
void CharacterController::Respawn(float, float) {}
void CharacterController::SetKinematic(bool) {}
void CharacterController::SetTransform(Vec3, Quat) {}
void CharacterController::OnCreate() {}
void CharacterController::OnStep() {}
// The pointer is taken by value and dropped on return, so the engine keeps no share in the record.
void MotorcycleEngine::SetEngine(std::shared_ptr<EngineInfo>) {}
void MotorcycleEngine::Play() {}
void MotorcycleEngine::PlayIdle() {}
void MotorcycleEngine::Stop() {}
void MotorcycleEngine::Rev() {}
void MotorcycleEngine::NearMissRev() {}
void MotorcycleEngine::Entrance() {}
void MotorcycleEngine::ShiftGear() {}
void MotorcycleEngine::SetSpeed(float) {}
void MotorcycleEngine::SetVolume(float) {}
void MotorcycleEngine::OnCreate() {}
void MotorcycleEngine::OnStep() {}
void MotorcycleEngine::StopRev() {}

}  // namespace velo
