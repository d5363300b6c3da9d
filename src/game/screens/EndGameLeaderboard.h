#pragma once

#include <vector>

#include "game/screens/EndGamePanel.h"

namespace velo {

class Button;
class Label;
class LeaderboardScrollingItem;

/// The best arcade scores, online or on this device, under two tabs. It remembers which was chosen.
class EndGameLeaderboard : public EndGamePanel {
public:
    enum class ScoreboardType { MainLeaderboard = 0, LocalLeaderboard = 1 };

    Ref<LeaderboardScrollingItem> scrollItemTemplate;  ///< Cloned for the rows, in its own parent.
    Ref<Label> centerText;
    Ref<Button> leftTabButton, rightTabButton;  ///< Online and local.

    /// Slides in after a pause, unless the player is riding again by then.
    void ShowDelayed() { StartRoutine("AnimateIn", AnimateIn()); }
    void Show();
    void SetCategory(ScoreboardType type);

    void LeftTabPressed() { Choose(ScoreboardType::MainLeaderboard); }
    void RightTabPressed() { Choose(ScoreboardType::LocalLeaderboard); }

private:
    void OnCreate() override;

    Routine AnimateIn();
    void Choose(ScoreboardType type);
    void UpdateScoresList(ScoreboardType type);

    std::vector<Ref<LeaderboardScrollingItem>> scoreEntries_;
    ScoreboardType currentType_ = ScoreboardType::MainLeaderboard;
};

}  // namespace velo
