/*
 * Lays out a course as lists of simulated records and lends each a pooled object when the rider
 * comes near. `StartSpawningObstacles` takes the records from a replay or generates them; `OnStep`
 * then shows and updates them while spawning and updating are switched on. The continuous mode
 * instead keeps filling a window that moves ahead of the rider. The spawning masks are cleared
 * whenever a game begins or ends, so they have to be set after the new game event and before
 * spawning starts.
 */
#include "game/world/PvPSpawnManager.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUpManager.h"
#include "game/world/RiderReference.h"
#include "game/world/SpawnManager.h"

namespace velo {

void PvPSpawnManager::OnEnable() {
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        Clear();
        SetSpawningMasks(false, false, false);
    });
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) { SetSpawningMasks(false, false, false); });
}

void PvPSpawnManager::SetSpawningMasks(bool cars, bool hazards, bool pus) {
    spawningCars_ = cars;
    spawningHazards_ = hazards;
    spawningPUs_ = pus;
}

void PvPSpawnManager::Clear() {
    simulatedCars_.clear();
    simulatedHazards_.clear();
    simulatedPowerUps_.clear();
}

void PvPSpawnManager::StartSpawningObstacles(Vec3 startPos, SpawnMode sm, float density) {
    spawnMode_ = sm;
    densityMultiplier_ = density;
    // The course is only prepared here: `ShowCourse` does not run until `updating_` is set, and
    // its clock then starts from 0.
    updating_ = false;
    spawningTime_ = 0;
    currentMinZPos_ = startPos.z;
    currentMaxZPos_ = startPos.z + (sm == SpawnMode::Continuous ? continousCourseLength / 2 : endSpawnZPos);
    lastSpawnZPos_ = startPos.z + minStartSpawnDistance;
    // The continuous mode leaves here, so the steps below for power-ups and for clearing the start
    // do not apply to it.
    if (sm == SpawnMode::Continuous) return FillWindow();

    if (sm == SpawnMode::FromGhost) {
        LoadRecords();
    } else {
        if (spawningCars_) GenerateTraffic(startPos.z, density);
        if (spawningHazards_) GenerateHazards(startPos.z, density);
    }
    if (!GameManager::TutorialGame()) GeneratePowerUps();
    // This has to come last, since it disables records that the steps above have made.
    ClearTheStart(startPos.z);
}

void PvPSpawnManager::LoadRecords() {
    // A replay must be loaded, as the result is dereferenced. Records are appended to those
    // already in the lists.
    const SavedLevel& level = *SavedLevelManager::i()->GetLoadedReplay();
    for (const SerCar& car : level.GetCars()) simulatedCars_.emplace_back(car);
    for (const SerHazard& hazard : level.GetHazards()) simulatedHazards_.emplace_back(hazard);
}

void PvPSpawnManager::ClearTheStart(float startZ) {
    for (SimulatedCar& car : simulatedCars_) {
        // Both directions count. Hazards are cleared over only half this distance, and power-ups
        // are left alone.
        if (std::abs(car.currentPosition.z - startZ) < minStartSpawnDistance) car.Disable();
    }
    for (SimulatedHazard& hazard : simulatedHazards_) {
        if (std::abs(hazard.position.z - startZ) < minStartSpawnDistance / 2) hazard.Disable();
    }
}

void PvPSpawnManager::OnStep() {
    const Player* rider = GameState::i().Player;
    if (!rider || !GameManager::ModeUsesNewSpawning()) return;
    const float riderZ = ReferenceZ(*rider);
    if (IsSpawning() && spawnMode_ == SpawnMode::Continuous) {
        // The far edge follows the rider, a quarter of the course length ahead.
        currentMaxZPos_ = riderZ + continousCourseLength / 4;
        FillWindow();
    } else if (IsSpawning() && updating_) {
        ShowCourse(riderZ);
    }

    const float toFinish = endSpawnZPos - riderZ;
    Highway* highway = HighwayManager::i()->Highway();
    // The finish line appears at twice the distance at which cars and hazards do, and no longer
    // once the rider has reached it.
    if (highway && !GameManager::TutorialGame() && toFinish > 0 && toFinish < 2 * createCarAndHazardDistance) {
        highway->ShowFinishLine(endSpawnZPos);
    }
}

void PvPSpawnManager::ShowCourse(float riderZ) {
    const PoolManager& pools = *PoolManager::i();
    const auto comingUp = [&](Vec3 position) {
        return position.z > riderZ && position.z - riderZ < createCarAndHazardDistance;
    };

    for (SimulatedCar& record : simulatedCars_) {
        // A record looks for an object only while it has none and lies ahead within range. If the
        // pool has no hidden car of that name, the search is repeated at the next step.
        if (!record.car && !record.disabledForLoop && comingUp(record.currentPosition)) {
            record.car = pools.GetSpawnableCarForPrefabName(record.name);
            // Shown before the next record is handled, because the lookup returns the first hidden
            // car of a name and could otherwise give two records the same one.
            if (record.car) record.car->ShowGhost(record);
        }
        // Records without a car are updated and repeated as well, not just those in view.
        record.UpdateCar(spawningTime_, Time::Delta());
        record.Repeat(currentMinZPos_, currentMaxZPos_);
    }
    for (SimulatedHazard& record : simulatedHazards_) {
        if (!record.hazard && !record.disabledForLoop && comingUp(record.position)) {
            record.hazard = pools.GetSpawnableHazardForPrefabName(record.name);
            if (record.hazard) record.hazard->ShowGhost(record);
        }
        record.UpdateHazard();
        record.Repeat(currentMinZPos_, currentMaxZPos_);
    }
    for (SimulatedPU& record : simulatedPowerUps_) {
        // Unlike cars and hazards, power-ups are not repeated along the course.
        if (!record.powerUp && comingUp(record.position)) {
            record.powerUp = PowerUpManager::i()->GetPowerUp(record.type);
            if (record.powerUp) record.powerUp->OnSpawn(record.position);
        }
        record.Update();
    }
    // Advanced last, so the first step places the cars for time 0.
    spawningTime_ += Time::Delta();
}

void PvPSpawnManager::ShowAllCarsAndHazards() {
    LoadRecords();
    // Called for what it shows; the returned list is not needed.
    GetCars();
    GetHazards();
}

std::vector<Car*> PvPSpawnManager::GetCars() {
    std::vector<Car*> shown;
    for (SimulatedCar& record : simulatedCars_) {
        if (!record.car) record.car = PoolManager::i()->GetSpawnableCarForPrefabName(record.name);
        // A record that finds no free car is left out, so the result can be shorter than the list
        // of records and its positions need not match.
        if (!record.car) continue;
        record.car->ShowGhost(record);
        shown.push_back(record.car);
    }
    return shown;
}

std::vector<Hazard*> PvPSpawnManager::GetHazards() {
    std::vector<Hazard*> shown;
    for (SimulatedHazard& record : simulatedHazards_) {
        if (!record.hazard) record.hazard = PoolManager::i()->GetSpawnableHazardForPrefabName(record.name);
        if (!record.hazard) continue;
        record.hazard->ShowGhost(record);
        shown.push_back(record.hazard);
    }
    return shown;
}

// Returns the car it was given, for the caller's convenience; the placing is done by
// `SpawnManager`.
Car* PvPSpawnManager::SpawnCar(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal,
                               float secondsUntilLaneChange, float playerZOffset) {
    SpawnManager::i()->ShowCarAhead(car, laneNumber, laneOffset, secondsUntilSignal, secondsUntilLaneChange,
                                    playerZOffset);
    return car;
}

}  // namespace velo
