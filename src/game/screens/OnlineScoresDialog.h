#pragma once

#include <vector>

#include "game/ui/Dialog.h"

namespace velo {

class LeaderboardScrollingItem;

/// Every online board of the game service at once: the best players of each, and the player's own row.
class OnlineScoresDialog : public Dialog {
public:
    static constexpr std::string_view kPath = "Dialogs/Dialog (Online Scores)";

    /// In the order of `LeaderboardManager::leaderboards`.
    std::vector<std::vector<Ref<LeaderboardScrollingItem>>> boards;
    Ref<Object> emptyNote;  ///< Stands in for the boards while none has a score.

    void Show() override;
    void DonePressed();

private:
    void OnCreate() override;
    void ShowScores();
};

}  // namespace velo
