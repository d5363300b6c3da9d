#pragma once

#include <memory>
#include <string>

namespace velo {

/// `ConfiguredItem` texts.
struct PlayerCharacterInfo {
    std::string selectedCharacter, selectedMotorcycle;
};

/// Another player's recorded run, as an opponent.
// TODO(#8): where its ghost is stored, and its JSON form.
class PlayerChallengeInfo {
public:
    PlayerCharacterInfo playerCharacterInfo;
    int score = 0;  ///< To beat.
    std::string playerName;
    int skillLevel = 0;  ///< Stars, 0 to 4.
    std::string environment;

    /// Both are there and stand for the same run.
    static bool Compare(const std::shared_ptr<PlayerChallengeInfo>& a, const std::shared_ptr<PlayerChallengeInfo>& b) {
        return a && b && a->environment == b->environment && a->score == b->score && a->playerName == b->playerName;
    }
};

}  // namespace velo
