/*
 * Fills a fixed set of rows with either online or local arcade scores, as its two tabs direct. The
 * rows are cloned once in `OnCreate` and reused for both lists. Showing the panel requests fresh
 * online scores and draws what is already held; the `scoresUpdated` event draws the current tab
 * again.
 */
#include "game/screens/EndGameLeaderboard.h"

#include "engine/ui/Button.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/scoring/PlayServicesHighScoreManager.h"
#include "game/screens/EndGameScreen.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/ui/UIManager.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

constexpr std::string_view kTabKey = "EndGameLeaderboardCategory";
constexpr int kRowCount = 6;  ///< Neither board gives more.
constexpr const char* kOnlineBoard = "arcade_score";

void SetTab(Button& tab, bool chosen) {
    tab.Owner().Get<CanvasImage>()->color.a = chosen ? 1 : 0;
    tab.Owner().GetInChildren<Label>()->color.a = chosen ? 1 : 0.5f;
}

}  // namespace

void EndGameLeaderboard::OnCreate() {
    EndGamePanel::OnCreate();
    ListenUntilDestroyed(PlayServicesHighScoreManager::scoresUpdated, [this] { UpdateScoresList(currentType_); });
    Object& original = scrollItemTemplate->Owner();
    for (int index = 0; index < kRowCount; ++index) {
        auto& row = Instantiate<LeaderboardScrollingItem>(original.AsTemplate(), original.Parent());
        row.Owner().SetName(fmt::format("Scrolling Item {}", index));
        scoreEntries_.emplace_back(row);
    }
    original.SetActive(false);
    // A stored number outside the two tabs is brought to the nearer one: 5 becomes 1, the local
    // tab.
    currentType_ = static_cast<ScoreboardType>(std::clamp(Preferences::Current().GetInt(kTabKey), 0, 1));
}

Routine EndGameLeaderboard::AnimateIn() {
    co_await Seconds(kLeaderboardDelay);
    // Checked after the pause, because the player may have chosen to ride again during it.
    if (EndGameScreen::i()->IsPlayingAgain()) co_return;
    AudioCrumb{EndGameScreen::i()->arcadeLeaderboardShowClip}.Play();
    Show();
    PlaceAt(1000);
    SlideHome();
}

void EndGameLeaderboard::Show() {
    SetShown(true);
    PlayServicesHighScoreManager::i()->UpdateScores({kOnlineBoard});
    SetCategory(currentType_);
}

// Saves the tab and clicks, which `SetCategory` does not, so merely showing the panel neither
// writes the preference nor makes that sound.
void EndGameLeaderboard::Choose(ScoreboardType type) {
    SetCategory(type);
    Preferences::Current().SetInt(kTabKey, static_cast<int>(type));
    UIManager::Play(&UIManager::altClickClip);
}

void EndGameLeaderboard::SetCategory(ScoreboardType type) {
    currentType_ = type;
    UpdateScoresList(type);
    SetTab(*leftTabButton, type == ScoreboardType::MainLeaderboard);
    SetTab(*rightTabButton, type == ScoreboardType::LocalLeaderboard);
}

void EndGameLeaderboard::UpdateScoresList(ScoreboardType type) {
    // The new list may be shorter than the last, whose leftover rows would otherwise stay in view.
    for (LeaderboardScrollingItem* row : scoreEntries_) row->Hide();
    size_t listed = 0;
    if (type == ScoreboardType::MainLeaderboard) {
        const std::string own = PlayServicesHighScoreManager::PlayerId();
        for (const GlobalScore& entry : PlayServicesHighScoreManager::i()->AllScorers2(kOnlineBoard, kRowCount)) {
            // The index is used before it is raised, so row 0 shows rank 1. `at` throws if a list
            // outgrows the rows.
            LeaderboardScrollingItem& row = *scoreEntries_.at(listed++);
            row.Show(static_cast<int>(listed), entry.alias, entry.score);
            row.SetBackground(entry.playerId != own);
        }
    }
    if (type == ScoreboardType::LocalLeaderboard) {
        const LocalHighScoreManager& scores = *LocalHighScoreManager::i();
        const auto& latest = scores.MostRecentScore();
        for (const LocalScore& entry : scores.LocalScoresDict().at("ARCADE_SCORE")) {
            LeaderboardScrollingItem& row = *scoreEntries_.at(listed++);
            row.Show(static_cast<int>(listed), entry.name, entry.score);
            // The flag is false just for the latest run. Metadata is compared too, so that an
            // older run with the same score is not taken for it.
            row.SetBackground(!latest || latest->score != entry.score || latest->metadata != entry.metadata);
        }
    }
    centerText->SetText("No scores yet");
    centerText->Owner().SetActive(listed == 0);
}

}  // namespace velo
