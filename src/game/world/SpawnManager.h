#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/audio/AudioClip.h"
#include "game/frame/SingletonScript.h"
#include "game/world/LeadSpawnable.h"

namespace velo {

class PowerUp;

enum class LaneType { All = 0, MainLanes = 1, Shoulders = 2 };

/// Knows the lanes, and keeps the road ahead filled in runs without a fixed course. Lanes count from the left: 0 is a
/// shoulder, then come the main lanes, then the other shoulder.
class SpawnManager : public SingletonScript<SpawnManager> {
public:
    /// What a match calls the kinds of pooled object.
    enum ObjectType { kCar = 0, kHazard = 1, kRoadblock = 2 };

    int laneCount = 2;  ///< Main lanes: 2 or 3.
    std::array<float, 4> positions2{-11, -4, 4, 11};
    std::array<float, 5> positions3{-17, -10, 0, 10, 17};

    float createCarDistance = 275;     ///< How far ahead cars and roadblocks appear.
    float createHazardDistance = 300;  ///< The same for hazards and power-ups.
    /// Over 0..1, which takes 25 seconds. At 1 the gaps between cars are whole, and at 0 a quarter shorter.
    Curve trafficSpawnDensityCurve;
    std::vector<AudioClipPtr> roadblockClips;  ///< One announces each roadblock.

    bool LaneExists(int lane) const { return lane >= 0 && lane <= laneCount + 1; }
    bool LaneIsShoulder(int lane) const { return lane == 0 || lane == laneCount + 1; }
    /// The lane's x; -1 for one that does not exist.
    float LaneNumberToPosition(int lane) const;
    int GetRandomLane(LaneType laneType) const;
    /// A main lane next to a main lane.
    int ClosestAvailableLane(int lane) const;
    /// On the two-lane road.
    static int GetLaneForPosition(float xPos);
    /// The middle of one of the road's four quarters, where power-ups go.
    static float RandomPowerUpPosition();

    /// The first things appear after about `delay` seconds.
    void StartSpawning(float delay);
    /// Takes the placements that the host of a match sends, and places nothing of its own.
    void AcceptSpawns() { spawningObjects = true; }
    void StopSpawning() { spawningObjects = false; }
    bool IsSpawning() const { return spawningObjects; }

    // These place an object far ahead. They do nothing while spawning is stopped, for null, or where there is no room.
    void SpawnCar(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal, float secondsUntilLaneChange);
    void SpawnHazard(Hazard* hazard, int laneNumber);
    void SpawnRoadblock(Roadblock* roadblock, int laneNumber);
    void SpawnPowerUp(PowerUp* pu, float x);

    /// For cut scenes: `playerZOffset` ahead of the rider, spawning or not. Gives the car back, shown if there was
    /// room.
    Car* SpawnCar(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal, float secondsUntilLaneChange,
                  float playerZOffset);
    /// The same without making it its lane's leader. False when it was not shown.
    bool ShowCarAhead(Car* car, int laneNumber, float laneOffset, float secondsUntilSignal,
                      float secondsUntilLaneChange, float playerZOffset) const;
    /// Shows a car or a hazard, named by its place in the pool, at once.
    void SpawnObjectAt(int type, int index, int laneNumber, float laneOffset, float secondsUntilSignal,
                       float secondsUntilLaneChange, Vec3 pos);
    /// In a match: places a pooled object when the shared clock reaches `time`. A placement of our own is first told
    /// to the other player, who places the same object at the same time; a `remote` one only waits.
    void SpawnObjectAtTime(int type, int index, int laneNumber, float laneOffset, float secondsUntilSignal,
                           float secondsUntilLaneChange, float time, bool remote);

    /// -100 when there is none ahead.
    float DistanceToNextRoadblock(float zPos) const;

private:
    static constexpr float kKeepsLane = 30;  ///< Seconds: a wait for a lane change that outlasts any car's showing.

    void OnEnable() override;
    void OnStep() override;

    /// What is measured from; nothing without a rider.
    static std::optional<float> LeadingZ();
    /// The same, but nothing when no live placement may be made in that lane.
    std::optional<float> PlacingFrom(int lane) const;
    /// Things appear at half the distance when a run begins, so that it does not begin on an empty road.
    float RampedDistance(float full) const;
    float LeaderFront(int lane) const;
    void SetLaneLeader(int lane, const LeadSpawnable& leader);

    /// Places at once, or on the shared clock in a match.
    void PlaceCar(Car& car, int lane, float laneOffset, float secondsUntilSignal, float secondsUntilLaneChange);
    void PlaceHazard(Hazard* hazard, int lane);
    void PlaceRoadblock(Roadblock* roadblock, int lane);
    Routine SpawnObjectAtTimeHelper(int type, int index, int laneNumber, float laneOffset, float secondsUntilSignal,
                                    float secondsUntilLaneChange, float time);
    /// In a match, the routines begin once its clock is set.
    static Routine WaitForMatch();
    /// The speed that paces the traffic.
    static float PacingSpeed();

    Routine SpawnCarHelper(float delay);
    Routine SpawnHazardHelper(float delay);
    Routine SpawnPoliceHelper(float delay);
    Routine SpawnRoadblockHelper(float delay);
    Routine WaitForClearance() const;
    void SpawnTrafficCar(Car& car);
    /// From `seconds` to a fifth more, and shorter on a wider road.
    Wait Pause(float seconds) const;

    float spawningTime = 0;  ///< Seconds since the new game.
    bool spawningObjects = false;
    bool spawningRoadblock = false;  ///< The road is being left to thin out ahead of one.
    int roadblocksActive = 0;
    std::array<LeadSpawnable, 5> leadingLeadSpawnables;  ///< By lane.
};

}  // namespace velo
