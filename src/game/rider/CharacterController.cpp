/*
 * Moves a sphere along the road by setting its velocity and its next position together. In a
 * physics step it either glides through a respawn or, when independent, rolls along a smoothed
 * heading. Respawn records the start and target values that Glide then blends between, and
 * SetMotorcycle must come before either kind of movement.
 */
#include "game/rider/CharacterController.h"

#include "engine/physics/Rigidbody.h"
#include "game/frame/Mathfx.h"
#include "game/rider/Bike.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr double kRollingHeight = 0.6;

// Falls back to 1, the tight end of the range, when there is no bike or engine data.
float DriftOf(const Player& rider) {
    const MotorcycleEngine* engine = rider.bike ? rider.bike->Engine().Get() : nullptr;
    return engine && engine->BikeEngine() ? engine->BikeEngine()->drift2 : 1;
}

}  // namespace

void CharacterController::OnCreate() { sphereRB_ = GetComponent<Rigidbody>(); }

void CharacterController::SetMotorcycle(Player& rider) { motorcycle_ = rider; }

void CharacterController::SetKinematic(bool kinematic) { sphereRB_->isKinematic = kinematic; }

void CharacterController::SetTransform(Vec3 position, Quat rotation) {
    Owner().SetPose(position - groundOffset, rotation);
}

void CharacterController::OnStep() {
    // Tested before Glide, so a respawn time of zero ends here and is never used as a divisor.
    if (respawning_ && respawnTimer_ >= respawnLength_) respawning_ = false;
    if (respawning_) {
        Glide();
    } else if (independent) {
        StepOldPhysics();
    }
}

void CharacterController::StepOldPhysics() {
    // A tumbling wreck points anywhere.
    if (motorcycle_->IsAlive()) {
        const float follow = drift2Range.Lerp(DriftOf(*motorcycle_));
        driftedForward_ = Lerp(driftedForward_, motorcycle_->vehicleModel->Forward(), follow);
    }
    const PreciseVec3 from = sphereRB_->PrecisePosition();
    // The smoothed heading points against the travel, hence the minus sign. A speed of 40 gives 30
    // units a second. Height is reset each step, so the sphere neither sinks nor climbs.
    Roll({from.x, kRollingHeight, from.z}, driftedForward_ * (speed_ * -kUnitsPerSpeed));
}

void CharacterController::Roll(const PreciseVec3& from, Vec3 velocity) {
    sphereRB_->velocity = velocity;
    sphereRB_->MovePosition(from + PreciseVec3(velocity * Time::Delta()));
}

void CharacterController::Respawn(float targetSpeed, float time) {
    respawning_ = true;
    respawnTimer_ = 0;
    respawnLength_ = time;
    respawnStartXPos_ = sphereRB_->Position().x;
    respawnStartSpeed_ = speed_;
    respawnTargetSpeed_ = targetSpeed;
    // Drops any old drift, so that rolling resumes straight down the road.
    driftedForward_ = -kForward;
}

void CharacterController::Glide() {
    const float progress = respawnTimer_ / respawnLength_;
    speed_ = Lerp(respawnStartSpeed_, respawnTargetSpeed_, progress);
    motorcycle_->SetRawSpeed(speed_);
    const PreciseVec3 from = sphereRB_->PrecisePosition();
    // Only x is eased towards the centre. Forward movement comes from the velocity.
    Roll({Mathfx::Hermite(respawnStartXPos_, 0, progress), from.y, from.z}, kForward * (speed_ * kUnitsPerSpeed));
    respawnTimer_ += Time::Delta();
}

}  // namespace velo
