/*
 * Lays out cars, hazards and power-ups along the course in one of two ways. `GenerateTraffic` and
 * `GenerateHazards` walk z up to `endSpawnZPos`, append records and hand each to
 * `SavedLevelManager`. `FillWindow` keeps no records: its two placing methods show pooled objects
 * directly, up to `currentMaxZPos_`. Both ways take their gaps from `CarOffset` and
 * `HazardOffset`. New records are tested against those already there, so whatever is generated
 * first claims its room first.
 */
#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/replay/SavedLevelManager.h"
#include "game/world/Car.h"
#include "game/world/CarManager.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUpManager.h"
#include "game/world/PvPSpawnManager.h"
#include "game/world/SpawnManager.h"

namespace velo {
namespace {

constexpr float kLeastGap = 5;
constexpr float kKeepsLane = 30;  ///< Seconds: longer than any car is shown.
/// After so many cars that do not fit at one place, the window moves on without one.
constexpr int kDrawsAtOnePlace = 12;

bool OneIn(int chances) { return Random().Int(0, chances) == 0; }

Vec3 InLane(int lane, float z) { return {SpawnManager::i()->LaneNumberToPosition(lane), Highway::RoadHeight(), z}; }

/// All of a car but its kind and its place.
SerCar DrawDriver() {
    // The initialisers run in the order written, so reordering them changes which random draw each
    // field gets. A seed of -1 means no lane change by the course's clock. The template's name and
    // the start are left to the caller.
    return {.signalSeed = OneIn(2) ? -1 : Random().Float(0, Car::ChangeLaneSeedMax()),
            .secondsUntilSignal = Random().Float(0, 5),
            .secondsUntilLaneChange = Random().Float(0, 1.5f),
            .changeLaneLength = Car::RandomLaneChangeLength(),
            .laneOffset = Car::LaneOffset(),
            .laneNumber = SpawnManager::i()->GetRandomLane(OneIn(3) ? LaneType::Shoulders : LaneType::MainLanes)};
}

/// A car that changes lanes needs room for it.
float LeastGapAfter(const SerCar& car, float length) { return kLeastGap + (car.signalSeed > 0 ? length : 0); }

}  // namespace

// A density below 0.01 ignores both the curve and `minSeparation`. Otherwise a wide and a narrow
// gap are drawn and mixed: with 20 and 10 drawn, a curve value of 0.5 and a density of 0.5, the
// weight is 0.25 and the gap 17.5.
float PvPSpawnManager::CarOffset(float z, float minSeparation, float density) const {
    if (GameManager::TutorialGame()) return 55;
    if (density < 0.01f) return Random().Float(25, 40);
    const float wide = Random().Float(15, 30), narrow = Random().Float(8, 18);
    return std::max(Lerp(wide, narrow, trafficSpawnDensityCurve.Evaluate(Repeat(z, 3200)) * density), minSeparation);
}

float PvPSpawnManager::HazardOffset(float z, float density) const {
    if (GameManager::TutorialGame()) return Random().Float(20, 40);
    const float wide = Random().Float(25, 40), narrow = Random().Float(20, 25);
    return density < 0.01f ? wide : Lerp(wide, narrow, trafficSpawnDensityCurve.Evaluate(Repeat(z, 2500)) * density);
}

bool PvPSpawnManager::OverlapsObject(int lane, float startZ, float endZ) const {
    const auto meets = [&](int itsLane, float z, float length) {
        // Things that only touch do not overlap: a car at 100 with length 5 claims 95 to 105, and
        // a span that starts at 105 is free.
        return itsLane == lane && z - length < endZ && z + length > startZ;
    };
    using std::ranges::any_of;
    return any_of(simulatedCars_,
                  [&](const auto& car) { return meets(car.currentLane, car.currentPosition.z, car.length); }) ||
           any_of(simulatedHazards_,
                  [&](const auto& hazard) { return meets(hazard.laneNumber, hazard.position.z, hazard.length); }) ||
           any_of(simulatedPowerUps_,
                  [&](const auto& powerUp) { return meets(powerUp.laneNumber, powerUp.position.z, 11); });
}

void PvPSpawnManager::GenerateTraffic(float startZPos, float density) {
    const Highway* highway = HighwayManager::i()->Highway();
    if (!highway) return;
    for (float z = startZPos; z < endSpawnZPos;) {
        const CarVariant* variant = OneIn(2) ? CarManager::i()->GetRandomCar(highway->id) : nullptr;
        const RoadPrefab vehicle = variant ? CarManager::GetCar(variant->name) : RoadPrefab{};
        // No car was drawn, or it has no template. The road is left empty here, and z still has to
        // move on or the loop would not end.
        if (!vehicle) {
            z += CarOffset(z, kLeastGap, density);
            continue;
        }
        z += vehicle.length;
        SerCar car = DrawDriver();
        car.prefabName = vehicle.name;
        car.startPos = InLane(car.laneNumber, z);
        // z has already moved on by the vehicle's length, so a car that does not fit is dropped
        // and the next is tried further on.
        if (OverlapsObject(car.laneNumber, z - vehicle.length, z + vehicle.length)) continue;
        SavedLevelManager::i()->SaveCar(car);
        // Without this the record keeps its default length of 5, and later overlap tests claim the
        // wrong stretch of road.
        simulatedCars_.emplace_back(car).length = vehicle.length;
        z += CarOffset(z, LeastGapAfter(car, vehicle.length), density);
    }
}

void PvPSpawnManager::GenerateHazards(float startZPos, float density) {
    const std::vector<RoadPrefab>& kinds = PoolManager::i()->hazardPrefabs;
    if (!HighwayManager::i()->Highway() || kinds.empty()) return;
    for (float z = startZPos; z < endSpawnZPos;) {
        if (OneIn(3)) {
            const int lane = SpawnManager::i()->GetRandomLane(LaneType::Shoulders);
            const RoadPrefab& kind = Random().Pick(kinds);
            // z stays put, but the next pass draws afresh and may place nothing, which moves it
            // on.
            if (OverlapsObject(lane, z - kind.length, z + kind.length)) continue;
            const SerHazard hazard{.prefabName = kind.name, .position = InLane(lane, z), .laneNumber = lane};
            SavedLevelManager::i()->SaveHazard(hazard);
            simulatedHazards_.emplace_back(hazard).length = kind.length;
        }
        z += HazardOffset(z, density);
    }
}

void PvPSpawnManager::GeneratePowerUps() {
    for (int left = Random().Int(2, 4); left > 0; --left) {
        // For a course from 0 to 4000 this falls between 1200 and 3200.
        const float z = Lerp(startSpawnZPos, endSpawnZPos, Random().Float(0.3f, 0.8f));
        float x = SpawnManager::RandomPowerUpPosition();
        if (OverlapsObject(SpawnManager::GetLaneForPosition(x), z - 15, z + 15))
            x = SpawnManager::RandomPowerUpPosition();
        simulatedPowerUps_.push_back(
            {PowerUpManager::GetRandomType(), SpawnManager::GetLaneForPosition(x), {x, Highway::RoadHeight(), z}});
    }
}

// The placing loops may stop past `currentMaxZPos_`; the next fill then does nothing until the
// window has passed that point.
void PvPSpawnManager::FillWindow() {
    const float from = lastSpawnZPos_;
    if (currentMaxZPos_ <= from) return;
    if (spawningHazards_) lastSpawnZPos_ = PlaceHazards(from);
    if (spawningCars_) lastSpawnZPos_ = PlaceCars(from);
}

float PvPSpawnManager::PlaceHazards(float z) const {
    const PoolManager& pools = *PoolManager::i();
    while (z < currentMaxZPos_) {
        if (OneIn(3)) {
            const int lane = SpawnManager::i()->GetRandomLane(LaneType::Shoulders);
            Hazard* hazard = pools.GetRandomAvailableHazard();
            if (!hazard || pools.OverlapsObject(lane, z - hazard->length, z + hazard->length)) continue;
            hazard->Show(InLane(lane, z), lane);
        }
        z += HazardOffset(z, densityMultiplier_);
    }
    return z;
}

float PvPSpawnManager::PlaceCars(float z) const {
    PoolManager& pools = *PoolManager::i();
    for (int draws = 0; z < currentMaxZPos_;) {
        SerCar driver = DrawDriver();
        Car* car = pools.GetRandomAvailableCar(true, 0);
        const auto taken = [&](int lane) { return pools.OverlapsObject(lane, z - car->length, z + car->length); };
        // The null test must come first, since `taken` reads the car's length. Moving z on after
        // repeated failures keeps the loop from spinning for ever when the pool is empty or the
        // lanes are full.
        if (!car || taken(driver.laneNumber)) {
            if (++draws % kDrawsAtOnePlace == 0) z += CarOffset(z, kLeastGap, densityMultiplier_);
            continue;
        }
        // The main lane it could move into is occupied beside it, so the signal and the lane
        // change are put off. It is still shown.
        if (taken(driver.laneNumber == 1 ? 2 : 1))
            driver.secondsUntilSignal = driver.secondsUntilLaneChange = kKeepsLane;
        car->Show(InLane(driver.laneNumber, z), driver.laneNumber, driver.laneOffset, driver.secondsUntilSignal,
                  driver.secondsUntilLaneChange);
        z += car->length;
        z += CarOffset(z, LeastGapAfter(driver, car->length), densityMultiplier_);
        draws = 0;
    }
    return z;
}

}  // namespace velo
