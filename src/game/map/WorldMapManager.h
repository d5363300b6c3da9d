#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/map/WorldMapPinItem.h"
#include "game/map/WorldMapPointsInfo.h"

namespace velo {

/// The pins of the career map. It outlasts scenes, so that what a run changed is still there to be played out, and
/// paid, when the map is next shown.
class WorldMapManager : public SingletonScript<WorldMapManager> {
public:
    /// The pins changed by themselves, and a map that is showing must catch up. With true, they were all replaced.
    static inline Event<bool> pinsChangedEvent;

    WorldMapPointsInfo mapPointsInfo;
    Vec3 lastCameraPos;  ///< Where the player left the map's camera.

    /// In the order they were added.
    const std::vector<MapPin>& GetMapItems() const { return currentMapItems_; }
    /// A full update replaces every pin by a new one. Otherwise what is missing is added, and what is dirty or in the
    /// way of a path is dropped.
    void UpdateMap(bool full);
    void AddItem(MapPin pinItem, bool isNew);
    /// Only marks it as finished; it goes with the next `SeenLatestMapPins`.
    static void RemoveItem(WorldMapPinItem& pinItem, bool completed);
    void FinishPlayerChallenge(const std::shared_ptr<PlayerChallengeInfo>& c, bool completed);
    /// The player has been shown every change.
    void SeenLatestMapPins();
    void MarkPinsAsDirty(WorldMapPinItemType t);

    // These remove pins at once.
    void RemoveReward(const WorldMapPinItem& item);
    void PinTimerExpired(const WorldMapPinItem& item);
    /// From the save too; then another is drawn or, in the onboarding, the full map is next.
    void RemoveChallengePath(const std::string& challengePathName);
    void RemoveEvent(std::string eventKey);
    /// After a won step was paid: drops the path's pins, which the next update builds again from the save.
    void AdvanceChallengePath(const std::string& challengePathName, int completedPinNum);

    /// By step.
    std::vector<MapPin> GetChallengePathPins(std::string_view challengePathName) const;
    /// The paths on whose points a pin stands.
    std::vector<std::string> GetUsedChallengePaths() const;

private:
    void OnEnable() override;

    void OnPlayerLoaded();
    void OnChallengesUpdated();
    /// A held path that names a challenge the catalogue no longer has would stand on the map as nothing until it
    /// expired: it is dropped, and the save draws another. True when one was, which has refreshed the pins already.
    bool DropPathsWithUnknownChallenges();
    void OnNewPlayerChallenge();
    void AddIfMissing(MapPin candidate);
    void RemovePathPins(std::string_view challengePathName);

    /// Finishes the first pin that holds this very record.
    template <class Record>
    void Finish(std::shared_ptr<Record> WorldMapPinItem::*field, const std::shared_ptr<Record>& record, bool completed);

    std::vector<MapPin> currentMapItems_;
};

}  // namespace velo
