/*
 * Sets up small test scenes for driving, spawning, ragdolls, a first-person camera and scaling.
 * The driving and spawning scenes build a default rider, publish it in GameState and keep their
 * own reference; the crash helper and the first-person camera then find the rider through
 * GameState. The ragdoll scene works on a ragdoll already placed in it and changes global time,
 * which it puts back when destroyed.
 */
#include "game/tools/TestWorkshops.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/frame/GameState.h"
#include "game/presentation/CameraAnimations.h"
#include "game/presentation/CrashViews.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/ScriptedDriving.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerSpawner.h"
#include "game/rider/Ragdoll.h"

namespace velo {
namespace {

/// A rider made from the core template, on the default loadout: without one the template is a rider with no body.
Player& SpawnDefaultRider(Vec3 position, Quat rotation) {
    auto& rider = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), position, rotation);
    rider.PlayerSpawner()->Spawn(ConfiguredItem(), ConfiguredItem());
    rider.SetControlScheme(MotorcycleControlScheme::AccelerateAndBrake);
    return rider;
}

void RideWithKeys(Player& rider) {
    GameCamera& camera = *GameCamera::i();
    camera.SetPlayer(rider);
    camera.SetMotorcycleView();
    rider.AddComponent<PlayerInput>().SetAcceptsInput(true);
    rider.SetPlayerControlled(true);
    rider.SetControlScheme(MotorcycleControlScheme::AccelerateAndBrake);
}

void CrashLocalRider() {
    if (Player* rider = GameState::i().Player) rider->Crash(nullptr, -1);
}

void RestartOnEscape() {
    if (Input::KeyHeld(Key::Escape)) World::Current().LoadScene(World::Current().SceneName());
}

}  // namespace

void DrivingWorkshopDebugUI::OnCreate() {
    if (text) text->Owner().SetActive(false);
}

void DrivingAnimationWorkshop::OnStart() {
    Time::SetScale(0.5f);
    SpawnCharacter();
    GameCamera& camera = *GameCamera::i();
    camera.SetPlayer(player);
    camera.SetMotorcycleView();
    // The rider is steered by drivingAnimation alone: input is refused and physics does not move
    // it. It is parented before its local position and angles are set, since those are relative to
    // the parent.
    player->AddComponent<PlayerInput>().SetAcceptsInput(false);
    player->SetKinematic(true);
    player->Owner().SetParent(&drivingAnimation->Owner());
    player->Owner().SetLocalPosition({0, 0, 0});
    player->Owner().SetLocalEuler({0, 90, 0});
    drivingAnimation->player = player;
}

void DrivingAnimationWorkshop::SpawnCharacter() {
    if (player) player->Owner().Destroy();
    Player& rider = SpawnDefaultRider({}, Quat{});
    rider.MakeInvincible(true);
    rider.SpawnRagdoll();
    // The default loadout is already on by now, so an empty name simply keeps that default.
    if (!bike.empty()) rider.PlayerSpawner()->SpawnItem(bike, StoreItemType::Motorcycle);
    if (!character.empty()) rider.PlayerSpawner()->SpawnItem(character, StoreItemType::Character);
    GameState::i().Player = rider;
    player = rider;
}

void DrivingAnimationWorkshop::OnFrame() { RestartOnEscape(); }

// The half speed is this scene's alone.
void DrivingAnimationWorkshop::OnDestroy() { Time::SetScale(1); }

void DrivingAnimationWorkshop::Crash() { CrashLocalRider(); }

void SpawningWorkshop::OnStart() {
    if (player) player->Owner().Destroy();
    const Object& start = startTransform ? *startTransform : Owner();
    Player& rider = SpawnDefaultRider(start.Position(), start.Rotation());
    rider.SpawnRagdoll();
    // Published before RideWithKeys hands the rider to the camera and gives it input.
    GameState::i().Player = rider;
    player = rider;
    RideWithKeys(rider);
}

void SpawningWorkshop::Crash() { CrashLocalRider(); }

void RagdollWorkshop::OnStart() {
    // Taken before OnFrame first changes the step, so that it is the unscaled value; the starting
    // pose is kept likewise, for Throw to repeat the crash from the same place.
    startFixedDeltaTime = Time::Step();
    startPosition_ = ragdoll->Owner().Position();
    startRotation_ = ragdoll->Owner().Rotation();
    ragdollCamera->SetTestRagdoll(*ragdoll);
    GameCamera& camera = *GameCamera::i();
    camera.SetUpdateFixed(true);
    camera.SetView(CameraViewType::Ragdoll);
    CameraAnimations::i()->SetTestValues();
    ragdoll->startVel = ragdollStartVel;
    ragdoll->Crash();
}

void RagdollWorkshop::Throw() {
    ragdoll->Owner().SetPosition(startPosition_);
    ragdoll->Owner().SetRotation(startRotation_);
    ragdoll->startVel = ragdollStartVel;
    ragdoll->Crash();
}

void RagdollWorkshop::OnFrame() {
    Time::SetScale(timeScale);
    // The step shrinks with the time scale, so slow motion stays as finely simulated: at a scale
    // of 0.25 a step of 0.02 becomes 0.005, still 50 steps in each real second. Scaling the
    // remembered step, not the current one, keeps the factor from compounding every frame.
    Time::SetStep(startFixedDeltaTime * timeScale);
}

void RagdollWorkshop::OnDestroy() {
    Time::SetScale(1);
    // Zero would mean that no step was recorded, and then there is nothing to put back.
    if (startFixedDeltaTime > 0) Time::SetStep(startFixedDeltaTime);
}

void FirstPersonWorkshopCamera::OnLateFrame() {
    const Player* rider = GameState::i().Player;
    const Ref<Object> eyes = rider ? rider->FirstPersonTransform() : nullptr;
    if (!eyes) return;
    Owner().SetPosition(eyes->Position());
    Owner().SetRotation(eyes->Rotation());
}

void AnimationTester::OnFrame() {
    if (player) player->Turn(0.5f);
}

void CharScaleTest::OnFrame() {
    Owner().SetLocalScale(Vec3{scaleBike});
    // Dividing cancels the scale set above for a character that hangs under this object: with 2
    // for the bike and 1 for the rider, the local scale is 0.5, and 2 times 0.5 is 1. scaleBike
    // must not be zero.
    if (character) character->SetLocalScale(Vec3{scaleRider / scaleBike});
}

}  // namespace velo
