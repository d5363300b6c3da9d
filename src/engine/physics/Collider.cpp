/*
 * Keeps each collider's world shape, box and body in a cache that the getters bring up to date on
 * demand. Refresh places the shape from the owner's pose, lets the subclass fill in its measures,
 * and looks for the body again only when the chain of parents or the collider itself has changed.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

void Collider::OnEnable() { PhysicsSystem::Current().Add(*this); }

// Broad phase entries and touches remember the serial they were made with, so this alone outdates
// them.
void Collider::OnDisable() { serial_ = 0; }

const Volume& Collider::WorldVolume() const {
    Refresh();
    return shape_;
}

Bounds Collider::WorldBounds() const {
    Refresh();
    return {shape_.center, extents_};
}

Rigidbody* Collider::Body() const {
    Refresh();
    return body_;
}

void Collider::Refresh() const {
    const Object& owner = Owner();
    if (!stale_ && poseVersion_ == owner.PoseVersion()) return;
    poseVersion_ = owner.PoseVersion();

    const Mat3& basis = owner.Basis();
    shape_.center = owner.PrecisePosition() + PreciseVec3(basis * center_);
    shape_.axes = glm::mat3_cast(owner.Rotation());
    // The columns of the basis carry the scale as their lengths. Measure comes after the axes,
    // which a capsule replaces, and before the extents, which depend on its result.
    Measure(shape_, {Length(basis[0]), Length(basis[1]), Length(basis[2])});
    extents_ = shape_.Extents();

    // Re-parenting counts as a move, so this is where a change of body shows.
    uint64_t ancestry = 0;
    for (const Object* object = &owner; object; object = object->Parent()) ancestry = ancestry * 1000003 + object->Id();
    // The exchange stands first so that the new hash is stored even when `stale_` alone would
    // force the search.
    if (std::exchange(ancestry_, ancestry) != ancestry || stale_) {
        body_ = nullptr;
        for (const Object* object = &owner; object && !body_; object = object->Parent()) {
            // A body that is being destroyed is passed over, and the search goes on to the
            // parents.
            if (Rigidbody* body = object->Get<Rigidbody>(); body && !body->Destroying()) body_ = body;
        }
    }
    stale_ = false;
}

void BoxCollider::Measure(Volume& shape, Vec3 scale) const {
    shape.kind = Volume::Kind::Box;
    shape.half = glm::abs(size_) * scale / 2.f;
}

// The shape stays round under uneven scale by taking the largest: a radius of 0.5 scaled by (1, 2,
// 1) becomes 1.
void SphereCollider::Measure(Volume& shape, Vec3 scale) const { shape.radius = radius_ * Largest(scale); }

void CapsuleCollider::Measure(Volume& shape, Vec3 scale) const {
    // The basis already scales and turns the span, so `scale` is left for the radius alone.
    const Vec3 span = Owner().Basis() * span_;
    shape.half.y = Length(span) / 2;
    // The capsule's core runs along its own y axis. A span too short to have a direction keeps the
    // object's axes.
    if (shape.half.y > 1e-6f) shape.axes = glm::mat3_cast(FromToRotation(kUp, span));
    shape.radius = radius_ * Largest(scale);
}

}  // namespace velo
