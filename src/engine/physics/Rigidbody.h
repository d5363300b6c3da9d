#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace velo {

/// The world axes along and about which a body is held still.
enum class Freeze : uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) { return Freeze(static_cast<uint8_t>(a) | static_cast<uint8_t>(b)); }
constexpr bool Includes(Freeze set, Freeze axes) { return (set | axes) == set; }

/// Makes the colliders on and under its object one body. The object's pose is the body's: write it at any time, which
/// implies no velocity. Bodies may be nested, as a ragdoll's bones are. Nothing sleeps.
///
/// A body is either simulated or *placed*. It is placed while it is kinematic, while it can neither fall nor turn
/// (`Freeze::PositionY | Freeze::Rotation`, as traffic is), and while it is posed. A placed body costs next to nothing,
/// ignores forces, stops simulated bodies like a wall, and still reports all that it touches. Its velocity never moves
/// it; but one that is held as traffic is carries what it pushes at the velocity the game gives it, as a vehicle driven
/// along the road should, and the impacts on it are measured against that velocity. Such a body is moved in a step
/// handler, before the step is simulated, so its pose is taken as the one it reaches at that velocity by the step's
/// end.
class Rigidbody final : public Component {
public:
    bool isKinematic = false;
    bool useGravity = true;
    /// Off, its colliders touch nothing and rays pass through them.
    bool detectCollisions = true;
    /// Divides the step finely enough that the body cannot pass through thin things, however fast it is.
    bool swept = false;
    Freeze constraints = Freeze::None;
    float mass = 1;
    float drag = 0;  ///< The share of its velocity that it loses in a second.
    float angularDrag = 0.05f;

    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second about the world's axes.

    /// For a ragdoll's bones: its animator. While that is enabled the bone keeps its animated pose, and is carried by
    /// the simulated body above it, whose velocity it takes on and which it holds back from what it meets. Keep the
    /// carrier's collider small, so that a bone is the first to touch the road.
    Ref<Component> posedBy;

    bool Posed() const { return posedBy && posedBy->ActiveAndEnabled(); }
    bool Simulated() const {
        return !isKinematic && !Includes(constraints, Freeze::PositionY | Freeze::Rotation) && !Posed() &&
               ActiveAndEnabled();
    }

    /// The pose that was last simulated or asked for. Between steps the object itself reads as it is drawn, up to a
    /// step behind: a frame handler that moves a body on from where it is must read these.
    Vec3 Position() const { return PrecisePosition(); }
    PreciseVec3 PrecisePosition() const;
    Quat Rotation() const;
    /// These take effect at once.
    void MovePosition(const PreciseVec3& position);
    void MoveRotation(Quat rotation);

    /// In world space, for the length of the next step.
    void AddForce(Vec3 force) { force_ += force; }
    void AddTorque(Vec3 torque) { torque_ += torque; }

private:
    friend class BroadPhase;
    friend class Dynamics;
    friend class Joint;
    friend class PhysicsSystem;

    void OnCreate() override { AlertColliders(); }
    void OnEnable() override;
    void OnDisable() override { force_ = torque_ = kZero; }
    void OnDestroy() override { AlertColliders(); }
    /// Makes the colliders below look for their body again.
    void AlertColliders();

    Vec3 force_, torque_;
    Ref<Rigidbody> joinedTo_;
    int slot_ = -1;  ///< Its place among the running step's simulated bodies.
    bool listed_ = false;
};

}  // namespace velo
