#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/frame/SingletonScript.h"
#include "game/world/Highway.h"

namespace velo {

enum class HighwaySpawnMode {
    Continuous = 0,  ///< Random segments, without end.
    FromLevel = 1,   ///< The loaded level's segments; the run ends with them.
};

/// Knows which highway is current, builds it, and keeps its road ahead of the rider.
class HighwayManager : public SingletonScript<HighwayManager> {
public:
    static inline Event<velo::Highway&> highwaySpawnedEvent;
    static inline Event<int> highwayChangedEvent;

    int defaultHighway = 1001;
    Template finishLineSignPrefab;
    float createSegmentDistance = 600;  ///< The road is extended when it ends nearer to the rider than this.

    /// The highway that stands in the scene, if any.
    Ref<velo::Highway> Highway() const { return highway_; }
    int CurrentHighwayID() const { return currentHighwayPrefab_->id; }
    const HighwayPrefab& CurrentHighwayPrefab() const { return *currentHighwayPrefab_; }

    /// Chooses the highway of the next `CreateHighway`, and remembers it. An unknown number changes nothing.
    void SetHighway(int hw);
    /// `Clear` the last one first.
    void CreateHighway(HighwaySpawnMode sm);
    void Clear();

    /// Until the next run begins or ends.
    void StartSpawningHighways() { spawningHighways_ = true; }
    /// Lays one segment whatever the distance, a random type for an empty name, and culls nothing.
    void ForceSpawnSegment(std::string_view segName);
    /// Starts the count of segments afresh. A list of indices into the highway's types of segment, when given, lays
    /// the road in that order, over and over, so that the two players of a match ride the same road.
    void PreSpawnSegments(std::vector<int> segmentIndexList = {}) {
        segmentsSpawned_ = 0;
        segmentIndexList_ = std::move(segmentIndexList);
    }
    /// A hundred indices, half of them 0, the regular segment.
    static std::vector<int> DrawSegmentList();

    /// 1000 for a name that is unknown.
    static int NameToHighwayID(std::string_view name);
    static std::array<std::string, 4> EnvironmentNames() { return {"suburban", "desert", "snowmountain", "redwood"}; }
    static std::string RandomEnvironmentName();

private:
    /// Ahead of the managers that ask for the highway as they are created.
    int Order() const override { return -100; }
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    void SpawnNextSegment();

    std::shared_ptr<const HighwayPrefab> currentHighwayPrefab_;
    Ref<velo::Highway> highway_;
    HighwaySpawnMode highwaySpawnMode_ = HighwaySpawnMode::Continuous;
    size_t segmentsSpawned_ = 0;  ///< After the first.
    std::vector<int> segmentIndexList_;
    bool spawningHighways_ = false;
};

}  // namespace velo
