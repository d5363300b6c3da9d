#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/replay/MatchPackets.h"
#include "game/world/RoadPrefab.h"

namespace velo {

class Car;
class Hazard;
class Highway;
class Roadblock;

enum class FillType {
    Original = 0,    ///< For the live spawner: a fixed number of each kind, the cars drawn by frequency.
    Updated = 1,     ///< For a generated course: five of everything that the highway has.
    FromReplay = 2,  ///< For the loaded level: five of each car that it names, and hazards.
};

/// Owns the cars, hazards and roadblocks of a run, and takes back those that the rider has left behind. Whatever is
/// looked for and not found is null.
class PoolManager : public SingletonScript<PoolManager> {
public:
    std::vector<RoadPrefab> hazardPrefabs;
    std::vector<Template> policePrefabs, roadblockPrefabs;
    Template jumpPrefab;  ///< Not pooled.
    /// The pooled objects' parents. Any that is not set is made at creation.
    Ref<Object> vehiclesTransform, hazardTransform, roadblocksTransform;

    // The sizes of the `Original` fill.
    static constexpr int CarPoolCount() { return 30; }
    static constexpr int HazardPoolCount() { return 60; }
    static constexpr int RoadblockPoolCount() { return 12; }

    /// `Clear` first. Only the `Original` fill heeds `spawnsPolice`.
    void FillPools(FillType poolFillType, bool spawnsPolice, const Highway& highway);
    /// The `Original` fill, from indices into the catalogue and the lists of templates. They may come from another
    /// player: one that names nothing is left out.
    void PreSpawnObjects(bool spawnsPolice, std::span<const int> carIndexList, std::span<const int> hazardIndexList,
                         std::span<const int> roadblockIndexList, std::vector<int> segmentIndexList = {});
    /// What the last `Original` fill was made of, for the guest of a match.
    const PreSpawnObjectsPacket& LastFill() const { return lastFill_; }
    void Clear();

    const std::vector<Ref<Car>>& CarsList() const { return carsList; }
    const std::vector<Ref<Hazard>>& HazardsList() const { return hazardsList; }
    const std::vector<Ref<Roadblock>>& RoadblocksList() const { return roadblocksList; }

    /// One that is neither shown nor reserved. A `maxLength` of 0 or less is no limit.
    Car* GetRandomAvailableCar(bool includePolice, float maxLength);
    Hazard* GetRandomAvailableHazard() const;
    Roadblock* GetRandomAvailableRoadblock() const;

    Car* GetCarWithIndex(int i) const;
    Hazard* GetHazardWithIndex(int i) const;
    Roadblock* GetRoadblockWithIndex(int i) const;

    /// The first that is not shown. Letter case is ignored.
    Car* GetSpawnableCarForPrefabName(std::string_view name) const;
    Hazard* GetSpawnableHazardForPrefabName(std::string_view name) const;

    /// Whether a car, hazard or power-up claims any of that stretch of the lane.
    bool OverlapsObject(int laneNumber, float startZPos, float endZPos) const;

private:
    void OnCreate() override;
    void OnStep() override;

    void FillAtRandom(bool spawnsPolice);
    void FillWithEverything(int highwayID);
    void FillFromReplay();
    // These add to the pools; an empty template adds nothing.
    void InstantiateCar(const Template& prefab);
    void InstantiateHazard(const Template& prefab);
    void InstantiateRoadblock(const Template& prefab);

    PreSpawnObjectsPacket lastFill_;
    std::vector<Ref<Car>> carsList;
    std::vector<Ref<Hazard>> hazardsList;
    std::vector<Ref<Roadblock>> roadblocksList;
    std::vector<Car*> availableCarsList;  ///< Kept only for its storage.
};

}  // namespace velo
