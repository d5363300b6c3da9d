/*
 * Turns lane numbers into x positions and back, and picks random lanes, on a road whose main lanes
 * lie between two shoulders.
 */
#include "engine/math/Random.h"
#include "game/world/HighwaySegment.h"
#include "game/world/SpawnManager.h"

namespace velo {
namespace {

constexpr float kQuarter = HighwaySegment::Width() / 4;

}  // namespace

float SpawnManager::LaneNumberToPosition(int lane) const {
    if (!LaneExists(lane)) return -1;
    const auto index = static_cast<size_t>(lane);
    return laneCount == 2 ? positions2[index] : laneCount == 3 ? positions3[index] : -1;
}

int SpawnManager::GetRandomLane(LaneType laneType) const {
    // The upper bound is not drawn, so on two main lanes the product is 0 or 3, the two shoulders.
    if (laneType == LaneType::Shoulders) return Random().Int(0, 2) * (laneCount + 1);
    return laneType == LaneType::MainLanes ? Random().Int(1, laneCount + 1) : Random().Int(0, laneCount + 2);
}

int SpawnManager::ClosestAvailableLane(int lane) const {
    const int step = Random().Int(0, 2) == 0 ? -1 : 1;
    // From lane 1 a step of -1 would reach shoulder 0, so it is turned round and gives lane 2.
    return LaneIsShoulder(lane + step) ? lane - step : lane + step;
}

int SpawnManager::GetLaneForPosition(float xPos) {
    if (xPos < 0) return xPos < -kQuarter ? 0 : 1;
    return xPos <= kQuarter ? 2 : 3;
}

// The draws 0 to 3 become -1.5, -0.5, 0.5 and 1.5 quarters from the centre.
float SpawnManager::RandomPowerUpPosition() { return kQuarter * (static_cast<float>(Random().Int(0, 4)) - 1.5f); }

}  // namespace velo
