#pragma once

#include <string>

#include "game/replay/CourseRecords.h"
#include "game/world/Hazard.h"

namespace velo {

/// A hazard of a fixed course.
struct SimulatedHazard {
    explicit SimulatedHazard(const SerHazard& h) : name(h.prefabName), position(h.position), laneNumber(h.laneNumber) {}

    SerHazard GetSerHazard() const { return {name, position, {}, laneNumber}; }

    void UpdateHazard() {
        if (hazard && !hazard->IsAlive()) hazard = nullptr;
    }
    /// Moves one from before the course to its end, and enables it.
    void Repeat(float currentMinZPos, float currentMaxZPos) {
        if (position.z >= currentMinZPos) return;
        position.z += currentMaxZPos - currentMinZPos;
        disabledForLoop = false;
    }
    void Disable() { disabledForLoop = true; }

    std::string name;  ///< Its template's.
    Vec3 position;
    int laneNumber;
    float length = 0;  ///< It claims the road this far ahead of and behind its centre.
    bool disabledForLoop = false;
    Ref<Hazard> hazard;  ///< The pooled hazard that is showing it.
};

}  // namespace velo
