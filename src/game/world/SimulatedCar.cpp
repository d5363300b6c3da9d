/*
 * Moves a recorded car along by the clock, separately from the pooled car that shows it.
 * `UpdateCar` advances lane and z, and `Repeat` brings the record back once it leaves the course.
 */
#include "game/world/SimulatedCar.h"

#include "game/world/Car.h"

namespace velo {

SimulatedCar::SimulatedCar(const SerCar& c)
    : name(c.prefabName),
      signalSeed(c.signalSeed),
      secondsUntilSignal(c.secondsUntilSignal),
      secondsUntilLaneChange(c.secondsUntilLaneChange),
      changeLaneLength(c.changeLaneLength),
      laneOffset(c.laneOffset),
      startLane(c.laneNumber),
      currentLane(c.laneNumber),
      startPosition(c.startPos),
      currentPosition(c.startPos) {}

SerCar SimulatedCar::GetSerCar() const {
    return {name,       signalSeed, secondsUntilSignal, secondsUntilLaneChange, changeLaneLength,
            laneOffset, startLane,  startPosition};
}

void SimulatedCar::UpdateCar(float spawningTime, float deltaTime) {
    if (currentLane == 0 || currentLane == 3) return;
    // The qualifier is needed because the member `Repeat` hides the free function.
    const auto phase = [](float time) { return velo::Repeat(time, Car::ChangeLaneSeedMax()); };
    // Detects the step that crosses the seed: with a seed of 3, going from 2.99 to 3.01 switches
    // lanes.
    if (signalSeed > 0 && phase(lastSpawningTime) < signalSeed && phase(spawningTime) > signalSeed) {
        currentLane = currentLane == 1 ? 2 : 1;
    }
    if (car && !car->IsAlive()) car = nullptr;
    lastSpawningTime = spawningTime;
    currentPosition.z += speed * deltaTime;
}

void SimulatedCar::Repeat(float currentMinZPos, float currentMaxZPos) {
    float& z = currentPosition.z;
    if (z >= currentMinZPos && z <= currentMaxZPos) return;
    // Shifts by one course length either way: in 0 to 4000, 4010 becomes 10 and -10 becomes 3990.
    z += Sign(currentMinZPos - z) * (currentMaxZPos - currentMinZPos);
    disabledForLoop = false;
}

}  // namespace velo
