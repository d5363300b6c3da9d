#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/scoring/PlayServicesHighScoreManager.h"
#include "game/screens/EndGamePanel.h"
#include "game/screens/ScoreboardType.h"

namespace velo {

class CanvasImage;
class Label;

/// Six rows of a board: the online one of all time, or this device's, switched with arrows. The choice outlasts the
/// game.
class EndGameLeaderboardGroup : public EndGamePanel {
public:
    using ScoreboardType = velo::ScoreboardType;
    struct Score {
        Ref<Label> score, playerName;
    };

    Ref<Label> headerText;
    std::vector<Score> scoreEntries;
    Ref<CanvasImage> signInImage;  ///< Shown while no online list is at hand.
    /// The board after an arcade run, then the board after any other.
    std::vector<std::string> leaderboardNames{"ARCADE_SCORE", "CLOSE_CALLS_FUGITIVE"};
    Color playerColor{1, 0.78f, 0.2f, 1};

    bool Visible() const { return IsVisible(); }
    ScoreboardType CurrentType() const { return currentType_; }

    void Show();
    void Hide() override;
    void SetType(ScoreboardType type);
    void UpdateScoresUI(const std::string& name);
    void LeftPressed() { Step(-1); }
    void RightPressed() { Step(1); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void Step(int by);
    void ScoresUpdated();
    const std::string& Board() const;

    ScoreboardType currentType_ = ScoreboardType::LocalLeaderboard;
    std::map<std::string, std::vector<LocalScore>> topLocalScorersDict_;
    std::map<std::string, std::vector<GlobalScore>> topScorersDict_;
};

}  // namespace velo
