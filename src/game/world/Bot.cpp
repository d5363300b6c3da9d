#include "game/world/Bot.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/Highway.h"
#include "game/world/HighwayManager.h"
#include "game/world/HighwaySegment.h"
#include "game/world/LineSegment.h"
#include "game/world/PoolManager.h"
#include "game/world/RoadPath.h"

namespace velo {
namespace {

constexpr float kLeadDistance = 10;   ///< How far ahead of the local rider it rides.
constexpr float kNearDistance = 50;   ///< Cars farther away do not count.
constexpr float kPlaceSlack = 5;      ///< Along the road.
constexpr float kSpeedSlack = 8;      ///< Of speed.
constexpr float kMaxHeading = 25;     ///< Degrees off the road's line at which it crosses lanes.
constexpr float kHeadingPerUnit = 2;  ///< Degrees of heading for each unit that it is off its target.
constexpr float kTurnPerDegree = 0.1f;

float SquaredDistance(Vec3 a, Vec3 b) { return Dot(a - b, a - b); }

Ref<Collider> BlockingCollider(const Car& car) {
    if (Ref<CapsuleCollider> capsule = car.Owner().GetInChildren<CapsuleCollider>()) return capsule.Get();
    if (Ref<BoxCollider> box = car.Owner().GetInChildren<BoxCollider>()) return box.Get();
    return nullptr;
}

}  // namespace

void Bot::OnCreate() {
    motorcycle_ = Owner().Get<Player>();
    if (Ref<Object> collider = Owner().Child("Crash Collider")) crashCollider = collider->Get<BoxCollider>();
}

void Bot::OnStart() {
    for (const GameState::PlayerState& other : GameState::i().Players) {
        if (!other.player || other.player == motorcycle_ || !crashCollider) continue;
        const Ref<Object> theirs = other.player->Owner().Child("Crash Collider");
        if (Ref<BoxCollider> box = theirs ? theirs->Get<BoxCollider>() : nullptr) {
            PhysicsSystem::IgnoreCollision(*crashCollider, *box);
        }
    }
    StartRoutine(Drive());
}

Routine Bot::Drive() {
    for (;; co_await NextFrame()) {
        const GameState& state = GameState::i();
        if (!state.GameActive || !motorcycle_) continue;
        Player& rider = *motorcycle_;
        const Player* local = state.Player;
        if (local && local->IsAlive()) {
            targetPos = {GetTargetXPos(), rider.Owner().Position().y, local->Owner().Position().z + kLeadDistance};
            targetSpeed = local->Speed();
        }
        const float z = rider.Owner().Position().z;
        bool boost = false, brake = false;
        if (std::abs(z - targetPos.z) > kPlaceSlack) {
            boost = z < targetPos.z;
            brake = !boost;
        } else if (std::abs(rider.Speed() - targetSpeed) > kSpeedSlack) {
            boost = rider.Speed() < targetSpeed;
            brake = !boost;
        }
        rider.isBoosting = boost;
        rider.isBraking = brake;
        Steer(rider);
    }
}

void Bot::Steer(Player& rider) {
    // Riders face -z, so a heading of 180 is straight down the road, and more turns towards +x.
    float heading = rider.Owner().WorldEuler().y - 180;
    if (heading > 180) heading -= 360;
    if (heading < -180) heading += 360;
    const float wanted =
        std::clamp((targetPos.x - rider.Owner().Position().x) * kHeadingPerUnit, -kMaxHeading, kMaxHeading);
    turnValue = std::clamp((wanted - heading) * kTurnPerDegree, -1.f, 1.f);
    rider.Turn(turnValue);
}

float Bot::GetTargetXPos() const {
    const Highway* highway = HighwayManager::i()->Highway();
    const HighwaySegment* segment = highway ? highway->CurrentSegment().Get() : nullptr;
    const Vec3 position = Owner().Position();
    const std::vector<Obstacle> obstacles = GetObstaclesList();
    if (obstacles.empty()) {
        if (!segment || !segment->leftLanePath || !segment->rightLanePath) return position.x;
        const Vec3 left = segment->leftLanePath->ClosestPointOnPath(position);
        const Vec3 right = segment->rightLanePath->ClosestPointOnPath(position);
        return SquaredDistance(position, left) < SquaredDistance(position, right) ? left.x : right.x;
    }

    std::vector<LineSegment> blocked;
    blocked.reserve(obstacles.size());
    for (const Obstacle& obstacle : obstacles) blocked.push_back({obstacle.bounds.Min().x, obstacle.bounds.Max().x});
    return MiddleOfWidestGap(blocked);
}

float Bot::MiddleOfWidestGap(const std::vector<LineSegment>& blocked) {
    // From the left edge, each free stretch runs to the first car that begins inside it, and the next starts where
    // that car ends. A car that begins at or left of a stretch's start does not count.
    constexpr float kHalf = HighwaySegment::Width() / 2;
    std::vector<LineSegment> free;
    for (float v = -kHalf; v < 0.98f * kHalf;) {
        LineSegment stretch{v, kHalf};
        const LineSegment* last = nullptr;
        for (const LineSegment& block : blocked) {
            if (block.p1 > v && block.p1 < stretch.p2) {
                stretch.p2 = block.p1;
                last = &block;
            }
        }
        free.push_back(stretch);
        v = last ? last->p2 : stretch.p2;
    }
    // The first of the longest: on a tie the left one stays.
    const LineSegment* widest = &free.front();
    for (const LineSegment& stretch : free) {
        if (stretch.Length() > widest->Length()) widest = &stretch;
    }
    return widest->Midpoint();
}

std::vector<Obstacle> Bot::GetObstaclesList() const {
    std::vector<Obstacle> obstacles;
    if (!crashCollider) return obstacles;
    const Vec3 position = Owner().Position();
    const float behind = crashCollider->WorldBounds().Min().z;
    for (const Car* car : PoolManager::i()->CarsList()) {
        if (!car || !car->IsAlive()) continue;
        const Ref<Collider> collider = BlockingCollider(*car);
        if (!collider) continue;
        const Bounds bounds = collider->WorldBounds();
        if (SquaredDistance(car->Owner().Position(), position) >= kNearDistance * kNearDistance) continue;
        if (bounds.Max().z <= behind) continue;
        obstacles.push_back({car->Owner().Name(), bounds});
    }
    std::ranges::sort(obstacles,
                      [](const Obstacle& a, const Obstacle& b) { return a.bounds.Min().z > b.bounds.Min().z; });
    return obstacles;
}

}  // namespace velo
