#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/replay/CourseRecords.h"

namespace velo {

class Car;

/// A car of a fixed course. It drives on by the course's clock whether or not a pooled car is showing it, so every run
/// of the course meets it in the same place.
struct SimulatedCar {
    static constexpr float speed = 40;  ///< Units a second.

    explicit SimulatedCar(const SerCar& c);

    /// How it started, not where it has got to.
    SerCar GetSerCar() const;

    /// One step. A car on a shoulder does nothing, and so is shown only once.
    void UpdateCar(float spawningTime, float deltaTime);
    /// Wraps it round into the course, which also enables it.
    void Repeat(float currentMinZPos, float currentMaxZPos);
    void Disable() { disabledForLoop = true; }

    std::string name;  ///< Its template's.
    float length = 5;  ///< It claims the road this far ahead of and behind its centre.
    float signalSeed;  ///< When in each period of the clock it changes lane; never unless above 0.
    float secondsUntilSignal, secondsUntilLaneChange, changeLaneLength;
    float laneOffset;
    int startLane, currentLane;
    Vec3 startPosition, currentPosition;
    bool disabledForLoop = false;  ///< Not shown until it has wrapped round.
    Ref<Car> car;                  ///< The pooled car that is showing it.
    float lastSpawningTime = 0;
};

}  // namespace velo
