#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

class HazardLight;
class Scorable;
struct SimulatedHazard;

/// A pooled obstacle that stands in a lane.
class Hazard : public Script {
public:
    int index = 0;     ///< Its place in the pool.
    float length = 2;  ///< It claims the road this far ahead of and behind its centre.

    /// Hides it, for the pool.
    void Setup();
    void Show(Vec3 position, int laneNum);
    void ShowGhost(const SimulatedHazard& hazard);

    bool IsAlive() const { return alive; }
    bool IsReserved() const { return reserved; }
    void Reserve() { reserved = true; }
    void Unreserve() { reserved = false; }
    int LaneNumber() const { return laneNumber; }

private:
    void OnCreate() override;
    void OnDestroy() override { Owner().Destroy(); }

    void SetAlive(bool shown);

    bool alive = false, reserved = false;
    int laneNumber = 0;
    std::vector<Ref<HazardLight>> hazardLights;
    Ref<Scorable> scorable;
};

}  // namespace velo
