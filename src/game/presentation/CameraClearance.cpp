#include "game/presentation/CameraClearance.h"

#include "engine/physics/PhysicsSystem.h"
#include "game/frame/PhysicsManager.h"

namespace velo::CameraClearance {
namespace {

/// What a camera must not stand in or look through. Triggers are larger than what they belong to, so they are left out.
LayerMask Solid() {
    return MaskOf(PhysicsManager::Car, PhysicsManager::CarBody, PhysicsManager::Hazard, PhysicsManager::Wall,
                  PhysicsManager::PoliceCar, PhysicsManager::Roadblock);
}

}  // namespace

bool ClearSight(const PreciseVec3& place, const PreciseVec3& subject, float radius) {
    const PhysicsSystem& physics = PhysicsSystem::Current();
    if (physics.CheckSphere(Vec3(place), radius, Solid(), Triggers::Ignore)) return false;
    const Vec3 sight(subject - place);
    const float distance = Length(sight) - radius;
    return distance <= 0 || !physics.Raycast({Vec3(place), Normalized(sight)}, distance, Solid(), Triggers::Ignore);
}

bool ClearPath(const PreciseVec3& place, Vec3 direction, float distance) {
    return !PhysicsSystem::Current().Raycast({Vec3(place), Normalized(direction)}, distance, Solid(), Triggers::Ignore);
}

}  // namespace velo::CameraClearance
