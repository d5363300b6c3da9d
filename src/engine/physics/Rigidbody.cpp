/*
 * Passes a body's pose straight through to its object, so the body keeps no copy that could drift
 * from it, and enters the body in the physics system's list.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Object.h"

namespace velo {

PreciseVec3 Rigidbody::PrecisePosition() const { return Owner().TruePosition(); }

Quat Rigidbody::Rotation() const { return Owner().TrueRotation(); }

void Rigidbody::MovePosition(const PreciseVec3& position) { Owner().SetPrecisePosition(position); }

void Rigidbody::MoveRotation(Quat rotation) { Owner().SetRotation(rotation); }

void Rigidbody::OnEnable() {
    // `std::exchange` hands back the old flag, so a body still listed when it is enabled again is
    // not added twice.
    if (!std::exchange(listed_, true)) PhysicsSystem::Current().bodies_.emplace_back(this);
}

void Rigidbody::AlertColliders() {
    Owner().Visit([](Object& object) {
        object.ForEachComponent([](Component& component) {
            if (auto* collider = dynamic_cast<Collider*>(&component)) collider->stale_ = true;
        });
    });
}

}  // namespace velo
