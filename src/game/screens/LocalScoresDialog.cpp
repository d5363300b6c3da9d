/*
 * Fills the dialog's fixed rows from the device's stored arcade list each time it is shown.
 */
#include "game/screens/LocalScoresDialog.h"

#include "game/scoring/LocalHighScoreManager.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/ui/UIManager.h"

namespace velo {

void LocalScoresDialog::Show() {
    Dialog::Show();
    // `at` needs the "ARCADE_SCORE" list to exist, though it may be empty.
    const std::vector<LocalScore>& scores = LocalHighScoreManager::i()->LocalScoresDict().at("ARCADE_SCORE");
    for (size_t index = 0; index < rows.size(); ++index) {
        if (index < scores.size()) {
            rows[index]->Show(static_cast<int>(index) + 1, scores[index].name, scores[index].score);
        } else {
            // With 3 scores and 10 rows, the last 7 are hidden.
            rows[index]->Hide();
        }
    }
    emptyNote->SetActive(scores.empty());
}

void LocalScoresDialog::DonePressed() {
    UIManager::Play(&UIManager::dialogCancelClip);
    Hide();
}

}  // namespace velo
