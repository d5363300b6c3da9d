#pragma once

#include <memory>
#include <string>

namespace velo {

/// `ConfiguredItem` texts.
struct PlayerCharacterInfo {
    std::string selectedCharacter, selectedMotorcycle;
};

/// Another player's recorded run, as an opponent.
class PlayerChallengeInfo {
public:
    PlayerCharacterInfo playerCharacterInfo;
    int score = 0;  ///< To beat.
    std::string playerName, playerId;
    std::string ghostKey;  ///< The name of its ghost's file in the backend's storage.
    int skillLevel = 0;    ///< Stars, 0 to 4.
    int bucket = -1;       ///< The storage folder of its ghost; -1 when unknown.
    int closeCalls = 0, veryCloseCalls = 0, perfectCloseCalls = 0, crashes = 0;
    std::string mapPoint, environment;

    /// Enough to race: a rider, a name, an id and a ghost that can be found.
    bool IsValid() const {
        return !playerCharacterInfo.selectedCharacter.empty() && !playerName.empty() && !playerId.empty() &&
               !ghostKey.empty() && bucket != -1;
    }

    /// Both are there and stand for the same run.
    static bool Compare(const std::shared_ptr<PlayerChallengeInfo>& a, const std::shared_ptr<PlayerChallengeInfo>& b) {
        return a && b && a->environment == b->environment && a->score == b->score && a->playerName == b->playerName;
    }
};

}  // namespace velo
