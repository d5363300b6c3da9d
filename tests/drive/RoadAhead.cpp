/*
 * Foretells what the rider will meet, from where the pools' cars, hazards and roadblocks stand
 * now. Each solid collider becomes one `Obstacle`, its place along the road turned into a span of
 * seconds by the speed at which the rider closes in on it. Cars that may move sideways are then
 * widened and marked as not steady, and the result is sorted by when the overlap begins.
 */
#include "drive/RoadAhead.h"

#include "engine/physics/Collider.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"
#include "game/world/Hazard.h"
#include "game/world/PoliceCar.h"
#include "game/world/PoolManager.h"
#include "game/world/Roadblock.h"

namespace velo::drive {
namespace {

constexpr LayerMask kSolid =
    MaskOf(PhysicsManager::Car, PhysicsManager::CarBody, PhysicsManager::Hazard, PhysicsManager::PoliceCar);
constexpr float kHalfLength = 2;       ///< The rider's, generously.
constexpr float kLaneX = 4;            ///< The middle of the right-hand lane.
constexpr float kFastestSideways = 5;  ///< Units a second, in a change of lane.
constexpr float kPoliceSwerve = 2.5f;  ///< How far one gets before the rider is past.

void AllowForManoeuvres(Obstacle& obstacle, const Car& car) {
    if (dynamic_cast<const PoliceCar*>(&car)) {
        obstacle.left -= kPoliceSwerve;
        obstacle.right += kPoliceSwerve;
        obstacle.steady = false;
    } else if (car.State() == Car::DrivingState::Signaling || car.State() == Car::DrivingState::ChangingLanes) {
        // From lane 1 a car heads for x = 4, from any other for x = -4, and only the side it moves
        // towards grows. One at x = -4 in lane 1 has 8 to go: with `until` at 1 second its right
        // side grows by 5, at 2 seconds by the full 8.
        const float toOtherLane = (car.CurrentLane() == 1 ? kLaneX : -kLaneX) - car.Owner().Position().x;
        const float reach = kFastestSideways * obstacle.until;
        (toOtherLane < 0 ? obstacle.left : obstacle.right) += Clamp(toOtherLane, -reach, reach);
        obstacle.steady = false;
    }
}

}  // namespace

std::vector<Obstacle> RoadAhead(const Player& rider, float seconds) {
    std::vector<Obstacle> ahead;
    if (!PoolManager::Exists()) return ahead;
    const auto z = static_cast<float>(rider.Owner().TruePosition().z);

    // Adds one obstacle for each solid collider, so a single object may give several. `car` is
    // null for what stands still on the road.
    const auto look = [&](Object& object, const Car* car) {
        if (!object.ActiveInHierarchy()) return;
        const bool moving = car && car->State() != Car::DrivingState::Stopped && !car->ParkedOnShoulder();
        // At least 1, so that a car as fast as the rider neither divides by zero nor turns the
        // times round. At a closing speed of 10, a box from 50 to 54 ahead overlaps from (50 - 2)
        // / 10 = 4.8 to (54 + 2) / 10 = 5.6 seconds.
        const float closing =
            std::max(rider.Speed() * CharacterController::kUnitsPerSpeed - (moving ? car->Speed() : 0), 1.f);
        for (const Collider* collider : object.GetAllInChildren<Collider>()) {
            if (collider->isTrigger || !(kSolid & MaskOf(collider->Owner().Layer()))) continue;
            const Bounds box = collider->WorldBounds();
            Obstacle obstacle{.from = (box.Min().z - kHalfLength - z) / closing,
                              .until = (box.Max().z + kHalfLength - z) / closing,
                              .left = box.Min().x,
                              .right = box.Max().x,
                              .vehicle = car != nullptr,
                              .steady = true};
            // What the rider is level with now has a negative `from` and stays. Dropping what is
            // already behind must come before the widening, whose reach would be negative for a
            // negative `until`.
            if (obstacle.until < 0 || obstacle.from > seconds) continue;
            if (car) AllowForManoeuvres(obstacle, *car);
            ahead.push_back(obstacle);
        }
    };

    const PoolManager& pools = *PoolManager::i();
    for (const Car* car : pools.CarsList()) {
        if (car) look(car->Owner(), car);
    }
    for (const Hazard* hazard : pools.HazardsList()) {
        if (hazard) look(hazard->Owner(), nullptr);
    }
    for (const Roadblock* roadblock : pools.RoadblocksList()) {
        if (roadblock) look(roadblock->Owner(), nullptr);
    }
    // Stable, so obstacles that begin together keep the order of the pools.
    std::ranges::stable_sort(ahead, {}, &Obstacle::from);
    return ahead;
}

}  // namespace velo::drive
