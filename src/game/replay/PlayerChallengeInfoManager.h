#pragma once

#include <memory>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/replay/PlayerChallengeInfo.h"

namespace velo {

/// Holds the next opponent of the versus runs, and asks the backend for another when that one is used up.
// TODO(#8): count plays and keep the player's skill.
class PlayerChallengeInfoManager : public SingletonScript<PlayerChallengeInfoManager> {
public:
    static inline Event<const std::shared_ptr<PlayerChallengeInfo>&> gotNewPlayerChallengeEvent;

    bool PlayerChallengeIsDirty = true;  ///< The opponent that is held is used up, or there is none.
    /// The skill at which each rating begins.
    std::vector<int> starLevels{0, 100, 300, 600, 1000};
    float secondsBetweenFetches = 15;

    /// The opponent, if it can be raced; else none, and another is asked for.
    std::shared_ptr<PlayerChallengeInfo> GetNextPlayerChallenge();
    /// May be none.
    void SetNextPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> challenge);
    int CurrentChallengePlays() const { return currentChallengePlays_; }
    /// Asks for another opponent when the one held is used up or `force` is given, at most every 15 s.
    void GetNewVersusPlayer(bool force);

    /// The highest rating that the skill reaches.
    int StarsForSkill(int skill) const {
        int stars = static_cast<int>(starLevels.size()) - 1;
        while (stars > 0 && skill < starLevels[stars]) --stars;
        return std::max(stars, 0);
    }

private:
    std::shared_ptr<PlayerChallengeInfo> nextPlayerChallenge_;
    int currentChallengePlays_ = 0;
    float lastFetchTime_ = -100;  ///< Real seconds since the start.
};

}  // namespace velo
