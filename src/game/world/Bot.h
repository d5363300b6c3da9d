#pragma once

#include <string>
#include <vector>

#include "engine/math/Shapes.h"
#include "game/frame/Script.h"

namespace velo {

class BoxCollider;
class Player;
struct LineSegment;

/// A car that blocks some of the road ahead of a bot.
struct Obstacle {
    std::string name;
    Bounds bounds;
};

/// Rides a second motorcycle on its own: it keeps 10 ahead of the local rider at the same speed, and steers for the
/// middle of the widest gap between the cars near it.
class Bot : public Script {
public:
    Ref<BoxCollider> crashCollider;
    Vec3 targetPos{};
    float targetSpeed = 0;
    float turnValue = 0;  ///< The steering that it gave last, in -1..1.

    Ref<Player> GetMotorcycle() const { return motorcycle_; }
    /// The middle of the widest free stretch across the road, or of the nearer lane when the road is clear.
    float GetTargetXPos() const;
    /// The cars within 50 that are not wholly behind it, the farthest first.
    std::vector<Obstacle> GetObstaclesList() const;
    /// Of the free stretches across the road between the cars' spans.
    static float MiddleOfWidestGap(const std::vector<LineSegment>& blocked);

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Drive();
    void Steer(Player& rider);

    Ref<Player> motorcycle_;
};

}  // namespace velo
