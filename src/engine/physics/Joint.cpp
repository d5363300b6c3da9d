/*
 * Records the rest pose between a joint's two bodies and lists the joint for stepping; `Dynamics`
 * rebuilds its constraint from that pose and `Frame` in each step.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Object.h"
#include "platform/system/Log.h"

namespace velo {

void Joint::OnCreate() {
    Object& owner = Owner();
    body_ = owner.Get<Rigidbody>();
    if (!connectedBody && owner.Parent()) connectedBody = owner.Parent()->GetInParent<Rigidbody>();
    if (!body_ || !connectedBody) return Log::Error("The joint of \"{}\" lacks one of its two bodies", owner.Name());

    const Object& other = connectedBody->Owner();
    // Divided by the basis here because `LoadJoints` multiplies by it again to place the anchor.
    connectedAnchor_ = glm::inverse(other.Basis()) * Vec3(owner.PrecisePosition() - other.PrecisePosition());
    restRotation_ = Inverse(other.Rotation()) * owner.Rotation();
    body_->joinedTo_ = connectedBody;
}

void Joint::OnEnable() {
    // Stays true until `Simulate` drops the joint, so quick switching adds no duplicate.
    if (!std::exchange(listed_, true)) PhysicsSystem::Current().joints_.emplace_back(this);
}

Mat3 Joint::Frame() const {
    const Vec3 bend = Normalized(limits.bendAxis), twist = Normalized(ProjectOnPlane(limits.twistAxis, bend));
    return {bend, twist, Cross(bend, twist)};
}

}  // namespace velo
