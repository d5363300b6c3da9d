/*
 * Decides whether two pins are the same by comparing their types first, then only the fields that
 * identify that type.
 */
#include "game/map/WorldMapPinItem.h"

#include "game/replay/PlayerChallengeInfo.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/EventInfo.h"

namespace velo {

bool WorldMapPinItem::Matches(const WorldMapPinItem& other) const {
    if (type != other.type) return false;
    const bool samePath = challengePathName == other.challengePathName;
    const bool sameStep = samePath && challengePathPinNum == other.challengePathPinNum;
    switch (type) {
        // Off a path both names are empty, so the challenge decides. On a path, the same challenge
        // at steps 2 and 3 gives two different pins.
        case WorldMapPinItemType::Challenge:
            return sameStep && ChallengeInfo::Compare(challengeInfo, other.challengeInfo);
        case WorldMapPinItemType::MultiRunChallenge: return ChallengeInfo::Compare(challengeInfo, other.challengeInfo);
        case WorldMapPinItemType::PvP:
            return PlayerChallengeInfo::Compare(playerChallengeInfo, other.playerChallengeInfo);
        case WorldMapPinItemType::Event: return EventInfo::Compare(eventInfo, other.eventInfo);
        case WorldMapPinItemType::ChallengePathCompleted:
        case WorldMapPinItemType::ChallengePathUpcoming: return sameStep;
        // The step number is ignored for a path's end.
        case WorldMapPinItemType::ChallengePathReward: return samePath;
        // For the remaining types, such as the map box, the type alone is enough.
        default: return true;
    }
}

}  // namespace velo
