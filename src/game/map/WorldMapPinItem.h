#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/store/StoreItemContainer.h"

namespace velo {

class ChallengeInfo;
class EventInfo;
class PlayerChallengeInfo;

enum class WorldMapPinItemType {
    FreeRide = 0,
    Store = 1,
    Challenge = 2,  ///< On its own, or the step of a path that can be played.
    MultiRunChallenge = 3,
    Event = 4,
    PvP = 5,
    Reward = 6,  ///< The map box.
    OptionalVideoReward = 7,
    OptionalInfiniteBoostsReward = 8,
    ChallengePathCompleted = 9,
    ChallengePathUpcoming = 10,
    ChallengePathReward = 11,  ///< The end of a path.
};

/// All but `Idle` are changes that the player has yet to be shown.
enum class WorldMapPinState { New = 0, Idle = 1, Failed = 2, Completed = 3 };

/// One pin of the map.
struct WorldMapPinItem {
    static inline int PinsCreated = 0;

    int id = PinsCreated++;
    WorldMapPinItemType type = WorldMapPinItemType::FreeRide;
    // The catalogues' own records, which are compared by identity.
    std::shared_ptr<ChallengeInfo> challengeInfo;
    std::shared_ptr<EventInfo> eventInfo;
    std::shared_ptr<PlayerChallengeInfo> playerChallengeInfo;
    std::optional<StoreItemContainer> reward;  ///< For collecting or winning it.
    std::string challengePathName;             ///< Empty off a path.
    int challengePathPinNum = 0;
    int mapPointHash = 0;  ///< 0 lets the map choose a free point.
    WorldMapPinState state = WorldMapPinState::New;
    bool isDirty = false;  ///< The next update drops it.

    bool OnPath() const { return !challengePathName.empty(); }
    bool IsNew() const { return state == WorldMapPinState::New; }
    bool IsCompleted() const { return state == WorldMapPinState::Completed; }
    bool IsFinished() const { return IsCompleted() || state == WorldMapPinState::Failed; }
    /// Stands for the same thing, whatever its reward and state.
    bool Matches(const WorldMapPinItem& other) const;
};

using MapPin = std::shared_ptr<WorldMapPinItem>;

}  // namespace velo
