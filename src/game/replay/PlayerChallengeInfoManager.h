#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/replay/PlayerChallengeInfo.h"

namespace velo {

/// Holds the next opponent of the versus runs, asks the backend for another when that one is used up, counts the runs
/// against them, and rates the player's versus skill.
class PlayerChallengeInfoManager : public SingletonScript<PlayerChallengeInfoManager> {
public:
    static inline Event<const std::shared_ptr<PlayerChallengeInfo>&> gotNewPlayerChallengeEvent;

    bool PlayerChallengeIsDirty = true;  ///< The opponent that is held is used up, or there is none.
    int playerVersusWinPoints = 100;     ///< Skill points for a win.
    int playerVersusLosePoints = 50;     ///< Skill points lost on a loss, a tie included.
    int maxSkillPoints = 1500;
    /// The skill at which each rating begins.
    std::vector<int> starLevels{0, 100, 300, 600, 1000};
    float secondsBetweenFetches = 15;

    /// The opponent, if it can be raced; else none, and another is asked for.
    std::shared_ptr<PlayerChallengeInfo> GetNextPlayerChallenge();
    /// May be none.
    void SetNextPlayerChallenge(std::shared_ptr<PlayerChallengeInfo> challenge);
    int CurrentChallengePlays() const { return currentChallengePlays_; }
    /// Versus runs since the game started.
    int ChallengeSessionPlays() const { return challengeSessionPlays_; }
    /// A versus run has begun: the opponent is used up, though still held for another try.
    void PlayedGame();
    /// The skill after a run, within 0 to `maxSkillPoints`.
    int ChangeSkillPoints(int current, bool didWin) const {
        const int64_t changed = int64_t{current} + (didWin ? playerVersusWinPoints : -playerVersusLosePoints);
        return static_cast<int>(std::clamp<int64_t>(changed, 0, maxSkillPoints));
    }
    /// A versus run was begun since the start of today.
    bool HasPlayedToday() const;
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
    int challengeSessionPlays_ = 0;
    float lastFetchTime_ = -100;  ///< Real seconds since the start.
};

}  // namespace velo
