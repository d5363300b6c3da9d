/*
 * Loads the chosen highway's prefab, builds the highway from it, and lays another segment whenever
 * the road's end comes too near the rider. Choosing and building are separate: `SetHighway` leaves
 * a standing highway alone until `CreateHighway`. What is laid next depends on the spawn mode and
 * on a count of segments laid since the start, which also serves as the position in a level or a
 * match's list.
 */
#include "game/world/HighwayManager.h"

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/persistence/BundleManager.h"
#include "game/persistence/CloudPrefs.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr const char* kHighwayKey = "Highway";

std::shared_ptr<HighwayPrefab> LoadPrefab(int number) {
    return BundleManager::i()->Load<HighwayPrefab>("highways", fmt::format("Highways/Highway ({})", number));
}

}  // namespace

void HighwayManager::OnCreate() {
    currentHighwayPrefab_ = LoadPrefab(CloudPrefs::GetIntX(kHighwayKey, defaultHighway));
    // A stored number whose prefab does not load gives way to the default. Managers of a later
    // order, such as `EnvironmentManager`, read the prefab in their own `OnCreate`.
    if (!currentHighwayPrefab_) currentHighwayPrefab_ = LoadPrefab(defaultHighway);
}

void HighwayManager::OnEnable() {
    Listen(GameManager::newGameEvent, [this](GameType, bool) { spawningHighways_ = false; });
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) { spawningHighways_ = false; });
}

void HighwayManager::SetHighway(int hw) {
    auto prefab = LoadPrefab(hw);
    if (!prefab) return;
    // Stored before the event is raised, because listeners read `CurrentHighwayPrefab`.
    currentHighwayPrefab_ = std::move(prefab);
    CloudPrefs::SetIntX(kHighwayKey, hw);
    highwayChangedEvent.Raise(hw);
}

void HighwayManager::CreateHighway(HighwaySpawnMode sm) {
    highwaySpawnMode_ = sm;
    segmentsSpawned_ = 0;
    highway_ = Instantiate<velo::Highway>(currentHighwayPrefab_->recipe);
    // This first segment is not counted, so the first one spawned after it takes position 0.
    highway_->Show("Straight");
    highwaySpawnedEvent.Raise(*highway_);
}

void HighwayManager::Clear() {
    if (highway_) highway_->Owner().Destroy();
}

void HighwayManager::ForceSpawnSegment(std::string_view segName) {
    // Picks evenly among the type names, whereas an empty name passed to `SpawnSegment` would
    // favour regular segments.
    highway_->SpawnSegment(segName.empty() ? highway_->RandomSegmentName() : std::string(segName));
    ++segmentsSpawned_;
}

void HighwayManager::OnStep() {
    const Player* rider = GameState::i().Player;
    if (!highway_ || !rider || !spawningHighways_) return;
    const Vec3 end = highway_->EndTransform()->Position(), position = rider->Owner().Position();
    // Lays at most one segment per step; if the end is still too near, the next step adds another.
    if (Distance(end, position) >= createSegmentDistance) return;
    // Culling first frees segments for the pick and keeps this path to three visible.
    highway_->CullToTwoSegments();
    SpawnNextSegment();
}

void HighwayManager::SpawnNextSegment() {
    std::string_view name;
    if (highwaySpawnMode_ == HighwaySpawnMode::FromLevel) {
        const auto& names = SavedLevelManager::i()->GetLoadedReplay()->GetHighway()->segmentNames;
        // With five names, counts 0 to 4 lay them. The run ends when a sixth would be due, which
        // is while the rider is still approaching the end of the road.
        if (segmentsSpawned_ >= names.size()) return GameManager::i()->EndGame(EndGameType::CourseFinished);
        name = names[segmentsSpawned_];
    }
    // Declared out here because `name` is only a view and must stay valid until `SpawnSegment` is
    // called.
    std::string listed;
    if (highwaySpawnMode_ == HighwaySpawnMode::Continuous && !segmentIndexList_.empty()) {
        // After 100 segments a list of 100 starts over at its first entry.
        listed = highway_->SegmentName(segmentIndexList_[segmentsSpawned_ % segmentIndexList_.size()]);
        name = listed;
    }
    highway_->SpawnSegment(name);
    ++segmentsSpawned_;
}

int HighwayManager::NameToHighwayID(std::string_view name) {
    static constexpr std::pair<std::string_view, int> kNames[] = {
        {"desert", 1001}, {"1001", 1001},    {"snowmountain", 1002},   {"snow mountain", 1002},
        {"1002", 1002},   {"redwood", 1003}, {"redwood forest", 1003}, {"1003", 1003},
    };
    for (const auto& [known, number] : kNames) {
        if (EqualsIgnoreCase(name, known)) return number;
    }
    // "suburban" has no entry above and gets its number here.
    return 1000;
}

std::vector<int> HighwayManager::DrawSegmentList() {
    std::vector<int> list(PreSpawnObjectsPacket::kSegmentCount);
    // Starts at 1, so the first entry stays 0. The others are 0 half the time and otherwise 0 to
    // 9, which makes 0 come up about 55% of the time. `SegmentName` wraps numbers beyond the
    // highway's types.
    for (size_t segment = 1; segment < list.size(); ++segment)
        list[segment] = Random().Int(0, 2) == 1 ? 0 : Random().Int(0, 10);
    return list;
}

std::string HighwayManager::RandomEnvironmentName() {
    const auto names = EnvironmentNames();
    return Random().Pick(names);
}

}  // namespace velo
