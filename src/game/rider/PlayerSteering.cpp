/*
 * Turns and leans the rider, keeps it in step with its sphere, and picks the objects that views
 * are taken from. `Turn` changes the heading and eases `turnValue_`, which `SetLeanRotation`
 * passes on to the animations and the first-person camera path. `FollowSphere` hands the sphere
 * its speed and takes its position back, unless the sphere is independent and only the position is
 * taken. `CreateSphere` has to run before the methods that use `characterController_`.
 */
#include "engine/physics/Rigidbody.h"
#include "game/frame/GameManager.h"
#include "game/presentation/FirstPersonCameraPath.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterAnimator.h"
#include "game/rider/CharacterController.h"
#include "game/rider/MotorcycleAnimation.h"
#include "game/rider/MotorcycleAnimator.h"
#include "game/rider/Player.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

Object& AddAnchorAt(Object& parent, std::string name, const Object& place) {
    Object& anchor = parent.AddChild(std::move(name));
    // The anchor takes the pose that `place` has now, and from then on moves with `parent`.
    anchor.SetPose(place.Position(), place.Rotation());
    return anchor;
}

}  // namespace

void Player::Turn(float x) {
    if (!alive_) return;
    x = Clamp(x, -1, 1);
    Owner().Rotate({0, x * gameSettings->turnMultiplier * Time::Delta(), 0});
    // The heading reacts at once, but the lean only closes part of the gap. With a strength of 5
    // and a frame of 0.02 s, full input takes it from 0 to 0.1.
    turnValue_ = Clamp(Lerp(turnValue_, x, Time::Delta() * gameSettings->turnAnimationStrengthDelta), -1, 1);
    SetLeanRotation(turnValue_);
}

// Sets the lean directly, without easing or a check of `alive_`, and leaves the heading alone.
void Player::GhostTurn(float x) {
    turnValue_ = x;
    SetLeanRotation(x);
}

void Player::SetRotation(float targetAngle) {
    if (alive_) Owner().SetWorldEuler({0, targetAngle, 0});
}

void Player::StopTurningImmediately() {
    GhostTurn(0);
    SetRotation(kStraightAhead);
}

void Player::SetLeanRotation(float lean) {
    if (motorcycleAnimation_) motorcycleAnimation_->SetLeanRotation(lean);
    if (characterAnimator_) characterAnimator_->SetLeanRotation(lean);
    if (motorcycleAnimator_) motorcycleAnimator_->SetLeanRotation(lean);
    if (bike && bike->FirstPersonCameraPath()) bike->FirstPersonCameraPath()->UpdateCameraPos(lean);
}

void Player::ForceTurn() {
    if (!RoutineRunning("ForceTurnHelper")) StartRoutine("ForceTurnHelper", ForceTurnHelper());
}

Routine Player::ForceTurnHelper() {
    // Fixed at the start, because `Turn` changes `turnValue_` and a fresh reading would weaken the
    // push as the lean came back.
    const float against = -turnValue_;
    for (float elapsed = 0; elapsed < 0.3f; elapsed += Time::Delta()) {
        Turn(against);
        co_await NextFrame();
    }
}

void Player::CreateSphere() {
    // Made before the sphere, whose own bird's-eye anchor copies this pose.
    birdseyeViewTransform_ = thirdPersonViewTransform->Parent()->AddChild("Birdseye View", {-0.0038f, 1.92f, -8.15f});
    birdseyeViewTransform_->SetLocalRotation(glm::normalize(Quat(-0.999f, -0.041f, -0.0012f, 0.005f)));

    auto& sphere = Instantiate<CharacterController>(characterControllerPrefab);
    sphere.SetTransform(Owner().Position(), Owner().Rotation());
    sphere.SetMotorcycle(*this);
    sphere.thirdPersonViewTransform = AddAnchorAt(sphere.Owner(), "Third Person View", *thirdPersonViewTransform);
    sphere.birdseyeViewTransform = AddAnchorAt(sphere.Owner(), "Birdseye View", *birdseyeViewTransform_);
    characterController_ = sphere;
}

void Player::FollowSphere() {
    CharacterController& sphere = *characterController_;
    if (!sphere.independent) {
        sphere.SetSpeed(speed_);
        sphere.StepOldPhysics();
    }
    // The first rotation keeps the model's present tilt, and the second gives it the owner's
    // heading.
    vehicleModel->SetRotation(FromToRotation(kUp, vehicleModel->Up()) * Euler(0, Owner().WorldEuler().y, 0));
    Owner().SetPrecisePosition(sphere.Owner().PrecisePosition() + PreciseVec3(groundOffset));
}

void Player::SetTransform(Vec3 position, Quat rotation) {
    // Both have to move, or the next `FollowSphere` would pull the rider back to where the sphere
    // was.
    characterController_->SetTransform(position, rotation);
    Owner().SetPose(position, rotation);
}

void Player::SetKinematic(bool kinematic) {
    rb_->isKinematic = kinematic;
    characterController_->SetKinematic(kinematic);
    // Leaving the kinematic state doesn't bring the tracks back.
    if (kinematic && bike) bike->ShowTireTracks(false);
}

Ref<Rigidbody> Player::GhostRigidbody() const { return characterController_->SphereRB(); }

Vec3 Player::GhostPosition() const {
    const bool bySphere = GameManager::MultiplayerGame() && characterController_->independent;
    return bySphere ? characterController_->GetCharacterPosition() : Owner().Position();
}

Ref<Object> Player::ThirdPersonTransform() const {
    return characterController_->independent ? characterController_->thirdPersonViewTransform
                                             : thirdPersonViewTransform;
}

Ref<Object> Player::BirdseyeViewTransform() const {
    return characterController_->independent ? characterController_->birdseyeViewTransform : birdseyeViewTransform_;
}

Ref<Object> Player::FirstPersonTransform() const {
    // An independent sphere has no first-person anchor, so its third-person one serves here.
    if (characterController_->independent) return characterController_->thirdPersonViewTransform;
    const FirstPersonCameraPath* path = bike ? bike->FirstPersonCameraPath().Get() : nullptr;
    return path && path->cameraView ? path->cameraView : firstPersonViewTransform;
}

Ref<Object> Player::GetView(std::string_view name) const {
    const Ref<Object> view = Owner().Child("Vehicle/Rider")->Child(name);
    if (!view) Log::Info("didn't find view named: {}", name);
    return view;
}

Ref<Object> Player::TransformForStr(std::string_view name) const {
    if (name.empty()) return Owner();
    Log::Info("No transform for: {}", name);
    return nullptr;
}

}  // namespace velo
