#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

struct LocalScore {
    std::string name;
    int score = 0;
    std::string metadata;  ///< The rider's key.
};

/// The six best scores of each board on this device, kept in the preferences.
class LocalHighScoreManager : public SingletonScript<LocalHighScoreManager> {
public:
    std::vector<std::string> leaderboardNames{"CLOSE_CALLS", "CLOSE_CALLS_FUGITIVE", "ARCADE_SCORE"};
    std::string defaultName = "Speed Junkie";  ///< Given to new entries.

    /// Each board's entries, best first. No two have the same score.
    const std::map<std::string, std::vector<LocalScore>>& LocalScoresDict() const { return localScoresDict_; }
    /// 0 for a board without entries.
    int GetHighScore(const std::string& leaderboardName) const;

    /// A score of 0, and a board that is not listed, change nothing.
    void ReportScore(const std::string& name, int score, const std::string& metadata,
                     const std::string& leaderboardName);
    /// Renames the entry with that score, and makes the name the default.
    void UpdateScoreName(const std::string& name, int score, const std::string& leaderboardName);

    // The last report since the run began, whether or not it entered its board.
    const std::optional<LocalScore>& MostRecentScore() const { return mostRecentScore_; }
    const std::string& MostRecentScoreLeaderboard() const { return mostRecentScoreLeaderboard_; }
    bool LastScoreWasHighScore() const { return lastScoreWasHighScore_; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void TakeNameFromGameService();
    void Save() const;

    std::map<std::string, std::vector<LocalScore>> localScoresDict_;
    std::optional<LocalScore> mostRecentScore_;
    std::string mostRecentScoreLeaderboard_;
    bool lastScoreWasHighScore_ = false;
};

}  // namespace velo
