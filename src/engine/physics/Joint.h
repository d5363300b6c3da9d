#pragma once

#include "engine/physics/Rigidbody.h"

namespace velo {

/// Hangs its object's body from another body, at the object's origin. The two do not collide.
///
/// Angles are degrees from the pose that the two have when the joint is created, and turn as `AngleAxis` does. Axes are
/// in the object's local space. A knee that hangs down and faces +z is `{.minBend = 0, .maxBend = 130}`, and no more.
class Joint final : public Component {
public:
    struct Limits {
        Vec3 bendAxis = kRight;
        Vec3 twistAxis = kUp;  ///< Along the bone.
        float minBend = 0;     ///< Both within 170.
        float maxBend = 0;
        float twist = 0;  ///< To either side, up to 80.
        float swing = 0;  ///< To either side about the third axis.
    };

    explicit Joint(const Limits& limits) : limits(limits) {}

    Limits limits;
    /// Left empty, it is the nearest body above the object.
    Ref<Rigidbody> connectedBody;
    /// The torque, for each unit of the body's mass, with which it resists turning. It is what lets a limb settle.
    float friction = 0.15f;
    /// Puts the body back whenever a blow has pulled the joint further apart than `projectionDistance`.
    bool projection = true;
    float projectionDistance = 0.1f;

private:
    friend class Dynamics;
    friend class PhysicsSystem;

    void OnCreate() override;
    void OnEnable() override;

    /// The joint's axes in its own object's space: bend, twist, swing.
    Mat3 Frame() const;

    Ref<Rigidbody> body_;
    Vec3 connectedAnchor_;  ///< These two are the rest pose in the connected body's space.
    Quat restRotation_;
    bool listed_ = false;
};

}  // namespace velo
