/*
 * Fills every board's rows from the scores that the game service's manager holds. Showing the
 * dialog draws what is already known and then asks for fresh scores; the update event draws
 * everything again. That listener lasts from creation to destruction.
 */
#include "game/screens/OnlineScoresDialog.h"

#include "game/scoring/LeaderboardManager.h"
#include "game/scoring/PlayServicesHighScoreManager.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/ui/UIManager.h"

namespace velo {

void OnlineScoresDialog::OnCreate() {
    ListenUntilDestroyed(PlayServicesHighScoreManager::scoresUpdated, [this] { ShowScores(); });
}

void OnlineScoresDialog::Show() {
    Dialog::Show();
    std::vector<std::string> ids;
    for (const Leaderboard& board : LeaderboardManager::i()->leaderboards) ids.push_back(board.androidID);
    ShowScores();
    PlayServicesHighScoreManager::i()->UpdateScores(std::move(ids));
}

void OnlineScoresDialog::ShowScores() {
    const std::vector<Leaderboard>& known = LeaderboardManager::i()->leaderboards;
    const std::string own = PlayServicesHighScoreManager::PlayerId();
    bool any = false;
    for (size_t board = 0; board < boards.size(); ++board) {
        const std::vector<Ref<LeaderboardScrollingItem>>& rows = boards[board];
        // Cleared first, so a shorter list leaves no old rows behind, and a board with no matching
        // entry stays empty. Hiding also resets the background.
        for (const Ref<LeaderboardScrollingItem>& row : rows) row->Hide();
        if (board >= known.size()) continue;
        const auto scores =
            PlayServicesHighScoreManager::i()->AllScorers2(known[board].androidID, static_cast<int>(rows.size()));
        any |= !scores.empty();
        for (size_t index = 0; index < scores.size() && index < rows.size(); ++index) {
            rows[index]->Show(static_cast<int>(index) + 1, scores[index].alias, scores[index].score);
            // `true` means the regular background, so the player's own row gets the other one.
            rows[index]->SetBackground(scores[index].playerId != own);
        }
    }
    if (emptyNote) emptyNote->SetActive(!any);
}

void OnlineScoresDialog::DonePressed() {
    UIManager::Play(&UIManager::dialogCancelClip);
    Hide();
}

}  // namespace velo
