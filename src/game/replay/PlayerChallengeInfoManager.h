#pragma once

#include <memory>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/replay/PlayerChallengeInfo.h"

namespace velo {

/// Holds the next opponent of the versus runs.
// TODO(#8): fetch opponents, count plays and keep the player's skill.
class PlayerChallengeInfoManager : public SingletonScript<PlayerChallengeInfoManager> {
public:
    static inline Event<const std::shared_ptr<PlayerChallengeInfo>&> gotNewPlayerChallengeEvent;

    bool PlayerChallengeIsDirty = false;  ///< The opponent that is held is used up.
    /// The skill at which each rating begins.
    std::vector<int> starLevels{0, 100, 300, 600, 1000};

    const std::shared_ptr<PlayerChallengeInfo>& GetNextPlayerChallenge() const { return nextPlayerChallenge_; }
    int CurrentChallengePlays() const { return 0; }
    void GetNewVersusPlayer(bool /*force*/) {}

    /// The highest rating that the skill reaches.
    int StarsForSkill(int skill) const {
        int stars = static_cast<int>(starLevels.size()) - 1;
        while (stars > 0 && skill < starLevels[stars]) --stars;
        return std::max(stars, 0);
    }

private:
    std::shared_ptr<PlayerChallengeInfo> nextPlayerChallenge_;
};

}  // namespace velo
