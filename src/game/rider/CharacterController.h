#pragma once

#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

class Player;
class Rigidbody;

/// The sphere that carries a rider along the road. The rider steps it, unless it is `independent`.
class CharacterController : public Script {
public:
    /// World units a second for each unit of speed.
    static constexpr float kUnitsPerSpeed = 0.75f;

    /// It rolls on by itself at its own speed, as it does for a respawn and for the slide at the end of a run.
    bool independent = false;
    Vec3 groundOffset;  ///< From the sphere to the rider.
    /// The share of a change of heading that the travel follows in one step, from the loosest engine to the tightest.
    Rangef drift2Range{0.9f, 1};
    /// The cameras follow these while the sphere is independent.
    Ref<Object> thirdPersonViewTransform, birdseyeViewTransform;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    Ref<Rigidbody> SphereRB() const { return sphereRB_; }
    void SetMotorcycle(Player& rider);

    /// Moves on for the length of the present step.
    void StepOldPhysics();
    /// Glides back to the road's centre line, reaching `targetSpeed` in `time` seconds.
    void Respawn(float targetSpeed, float time);
    /// Hands it back to the rider.
    void EndGlide() { independent = respawning_ = false; }
    void SetKinematic(bool kinematic);
    /// Takes the rider's pose.
    void SetTransform(Vec3 position, Quat rotation);
    Vec3 GetCharacterPosition() const { return Owner().Position() + groundOffset; }

private:
    /// The rider reads the sphere's place in its own step.
    int Order() const override { return -1; }
    void OnCreate() override;
    void OnStep() override;

    void Roll(const PreciseVec3& from, Vec3 velocity);
    void Glide();

    Ref<Rigidbody> sphereRB_;
    Ref<Player> motorcycle_;
    Vec3 driftedForward_ = -kForward;  ///< Against the direction of travel.
    float speed_ = 0;
    bool respawning_ = false;
    float respawnTimer_ = 0, respawnLength_ = 0;
    float respawnStartSpeed_ = 0, respawnTargetSpeed_ = 0;
    float respawnStartXPos_ = 0;
};

}  // namespace velo
