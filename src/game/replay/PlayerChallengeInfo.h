#pragma once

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
};

}  // namespace velo
