/*
 * Stores an object's pose relative to its parent and works out the world pose only when it is
 * read. A local write that changes something marks the whole subtree stale, and the next read
 * recomputes, ancestors first. The world-space setters convert through the parent and end in the
 * local ones. Position and rotation writes also report to the interpolator inside a fixed step,
 * and end their part of the blend outside one.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace velo {

const Object& Transform::Self() const { return static_cast<const Object&>(*this); }

// Leaves the children's revisions alone, as only their world poses are affected. Skipping stale
// children makes repeated writes without a read in between cheap.
void Transform::MarkStale() {
    stale_ = true;
    for (Object* child : Self().children_) {
        if (!child->stale_) child->MarkStale();
    }
}

void Transform::Recompute() const {
    Mat3 basis = glm::mat3_cast(local_.rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    for (int axis = 0; axis < 3; ++axis) basis[axis] *= scale_[axis];
    if (const Object* parent = Self().parent_) {
        const WorldPose& above = parent->InWorld();
        world_.position = above.position + glm::dmat3(above.basis) * local_.position;
        world_.rotation = above.rotation * local_.rotation;
        world_.basis = above.basis * basis;
    } else {
        world_.position = local_.position;
        world_.rotation = local_.rotation;
        world_.basis = basis;
    }
    // Counts recomputations, so it moves on even if the result is the same.
    ++world_.version;
    stale_ = false;
}

// One axis scaled to 0 is enough for a zero determinant, and then every point maps to the local
// origin.
PreciseVec3 Transform::ToLocal(const PreciseVec3& world) const {
    const glm::dmat3 basis(Basis());
    // An object that is scaled to nothing has no inside to speak of.
    return glm::determinant(basis) == 0 ? PreciseVec3{} : glm::inverse(basis) * (world - PrecisePosition());
}

void Transform::WritePosition(const PreciseVec3& local) {
    // This comes before the equality test below, so that writing an unchanged position still
    // tracks the object or ends its blend.
    if (Time::InStep()) {
        World::Current().interpolator_.Track(*this);
    } else {
        stepped_.blendPosition = false;
    }
    // Interfaces write the same place in every frame: the same pose need not be worked out again.
    if (local == local_.position) return;
    local_.position = local;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (Time::InStep()) {
        World::Current().interpolator_.Track(*this);
    } else {
        stepped_.blendRotation = false;
    }
    if (rotation == local_.rotation) return;
    local_.rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Invalidate();
}

void Transform::Snap() {
    if (Time::InStep()) World::Current().interpolator_.Track(*this);
    stepped_.blendPosition = stepped_.blendRotation = false;
}

PreciseVec3 Transform::TruePosition() const {
    // In these cases the world pose is already the true one. Otherwise the local target of the
    // blend is carried through the parent's pose.
    if (Time::InStep() || !stepped_.listed || !stepped_.blendPosition) return PrecisePosition();
    const Object* parent = Self().parent_;
    return parent ? parent->PrecisePosition() + glm::dmat3(parent->Basis()) * stepped_.to.position
                  : stepped_.to.position;
}

Quat Transform::TrueRotation() const {
    if (Time::InStep() || !stepped_.listed || !stepped_.blendRotation) return Rotation();
    const Object* parent = Self().parent_;
    return parent ? parent->Rotation() * stepped_.to.rotation : stepped_.to.rotation;
}

Vec3 Transform::WorldScale() const {
    // Taking the rotation out leaves the scale on the diagonal: a turned root scaled by (2, 3, 4)
    // gives back just that.
    const Mat3 unturned = glm::mat3_cast(Inverse(Rotation())) * Basis();
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Transform::SetWorldScale(Vec3 scale) {
    // With a local scale of one, WorldScale reads what the ancestors contribute. If that is 2 and
    // 6 is wanted, the local scale becomes 3. An axis whose inherited scale is near zero keeps the
    // requested value, which avoids dividing by zero.
    SetLocalScale(kOne);
    const Vec3 inherited = WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(inherited[axis]) > 1e-12f) scale[axis] /= inherited[axis];
    }
    SetLocalScale(scale);
}

void Transform::SetPrecisePosition(const PreciseVec3& position) {
    const Object* parent = Self().parent_;
    WritePosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Object* parent = Self().parent_;
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are worked out from the old pose before SetPose changes anything.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    // Subtracts in high precision and narrows afterwards, so that the direction stays exact far
    // from the origin.
    const Vec3 direction = PreciseVec3(point) - PrecisePosition();
    if (Normalized(direction) != kZero) SetRotation(LookRotation(direction, up));
}

}  // namespace velo
