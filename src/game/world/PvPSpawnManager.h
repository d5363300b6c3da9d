#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "game/frame/SingletonScript.h"
#include "game/world/SimulatedCar.h"
#include "game/world/SimulatedHazard.h"
#include "game/world/SimulatedPU.h"

namespace velo {

/// The course generator: the traffic of runs that are the same every time, and of the tutorial. A fixed course is a
/// list of records, each of which borrows a pooled object while it is near the rider.
class PvPSpawnManager : public SingletonScript<PvPSpawnManager> {
public:
    enum class SpawnMode {
        GenerateFixedLength = 0,  ///< A new course, which goes into the recording if one is running.
        FromGhost = 1,            ///< The loaded level's.
        Continuous = 2,           ///< No records: pooled objects are placed ahead of the rider for ever.
    };

    float startSpawnZPos = 0;
    float endSpawnZPos = 4000;           ///< Where the finish line stands.
    float continousCourseLength = 2000;  ///< A quarter of this is filled ahead of the rider.
    /// In 0..1 over z, sampled round 3200 for cars and 2500 for hazards.
    Curve trafficSpawnDensityCurve;
    float createCarAndHazardDistance = 300;
    float minStartSpawnDistance = 320;  ///< No cars this near to the start, and no hazards within half of it.

    void SetSpawningMasks(bool cars, bool hazards, bool pus);
    bool IsSpawning() const { return spawningCars_ || spawningHazards_ || spawningPUs_; }
    /// Lays the course out. A `density` of 0 gives wide gaps, and 1 the curve's.
    void StartSpawningObstacles(Vec3 startPos, SpawnMode sm, float density);
    /// The course's clock runs, and its records are shown, from when this is switched on.
    void SetUpdating(bool updating) { updating_ = updating; }
    bool Updating() const { return updating_; }
    /// The course's clock, in seconds.
    float SpawningTime() const { return spawningTime_; }
    void Clear();

    // These add records from `startZPos` to the finish.
    void GenerateTraffic(float startZPos, float density);
    void GenerateHazards(float startZPos, float density);
    const std::vector<SimulatedCar>& GetSimulatedCars() const { return simulatedCars_; }
    const std::vector<SimulatedHazard>& GetSimulatedHazards() const { return simulatedHazards_; }

    /// For cut scenes: `playerZOffset` ahead of the rider. Gives the car back, shown if there was room.
    static Car* SpawnCar(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal,
                         float secondsUntilLaneChange, float playerZOffset);

    // For the level editor, which shows a whole course at once. Each record borrows a pooled object of its template
    // if one is free; the records are kept either way.
    /// Makes records of the loaded level's cars and hazards, and shows them.
    void ShowAllCarsAndHazards();
    /// Shows the cars of the records that have none, and gives all that are shown.
    std::vector<Car*> GetCars();
    std::vector<Hazard*> GetHazards();

private:
    /// After the cars, which read the clock as this step found it.
    int Order() const override { return 1; }
    void OnEnable() override;
    void OnStep() override;

    void LoadRecords();
    void GeneratePowerUps();
    void ClearTheStart(float startZ);
    void ShowCourse(float riderZ);
    bool OverlapsObject(int lane, float startZ, float endZ) const;

    float CarOffset(float z, float minSeparation, float density) const;
    float HazardOffset(float z, float density) const;

    void FillWindow();
    /// Each gives the z at which it stopped.
    float PlaceHazards(float z) const;
    float PlaceCars(float z) const;

    std::vector<SimulatedCar> simulatedCars_;
    std::vector<SimulatedHazard> simulatedHazards_;
    std::vector<SimulatedPU> simulatedPowerUps_;
    SpawnMode spawnMode_ = SpawnMode::GenerateFixedLength;
    float densityMultiplier_ = 1;
    float currentMinZPos_ = 0, currentMaxZPos_ = 0;  ///< Records wrap round between these.
    float lastSpawnZPos_ = 0;                        ///< How far the window has been filled.
    float spawningTime_ = 0;
    bool updating_ = false;
    bool spawningCars_ = false, spawningHazards_ = false, spawningPUs_ = false;
};

}  // namespace velo
