#pragma once

#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

enum class MultiplayerGameResult { Win = 0, Tie = 1, Loss = 2 };

/// One match that counted towards the skill level.
struct PlayerMatch {
    int skillLevel = 0;  ///< The player's, when it was played.
    MultiplayerGameResult gameResult = MultiplayerGameResult::Loss;
};

/// The player's level in real-time matches, 0 to 3, from the recent matches against riders of the same level. The
/// ready packet carries it, and the search for an opponent begins at it.
class MultiplayerSkillManager : public SingletonScript<MultiplayerSkillManager> {
public:
    static constexpr int maxSkillLevel = 3;
    static constexpr int maxRecentResults = 20;
    /// Results at one level that are weighed together.
    static constexpr int kResultsWeighed = 5;

    int PlayerSkillLevel() const { return playerSkillLevel_; }
    int OpponentSkillLevel() const { return opponentSkillLevel_; }
    void SetOpponentSkillLevel(int level) { opponentSkillLevel_ = level; }
    const std::vector<PlayerMatch>& RecentResults() const { return recentResults_; }

    /// Counts a match only when both riders were of the same level. Four wins or ties among the last five at this
    /// level go up; one or none among five go down.
    void EndMatchResult(MultiplayerGameResult result);

private:
    void OnCreate() override;

    int playerSkillLevel_ = 0;
    int opponentSkillLevel_ = 0;
    std::vector<PlayerMatch> recentResults_;  ///< Newest first.
};

}  // namespace velo
