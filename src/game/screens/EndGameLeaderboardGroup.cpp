/*
 * Draws a local or online score list into a fixed set of labels, on the board that suits the game
 * type. Both sources are first copied into maps: local scores in `Show`, online ones in
 * `ScoresUpdated`. `SetType` is the common path for showing, switching and refreshing; it blanks
 * the rows and then draws from those maps.
 */
#include "game/screens/EndGameLeaderboardGroup.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/frame/Stringx.h"
#include "game/ui/UIManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr int kTypeCount = 2;

void ShowRow(const EndGameLeaderboardGroup::Score& row, std::string_view name, int64_t score, Color color) {
    for (Label* text : {row.playerName.Get(), row.score.Get()}) {
        // `SetType` disabled these labels, so a row that gets no entry stays blank.
        text->SetEnabled(true);
        text->color = color;
    }
    row.playerName->SetText(name);
    row.score->SetText(FormatNumber(static_cast<double>(score)));
}

}  // namespace

void EndGameLeaderboardGroup::OnCreate() {
    EndGamePanel::OnCreate();
    // A preference written by another build, or by hand, may hold any number.
    currentType_ = StoredScoreboardType(ScoreboardType::LocalLeaderboard);
}

void EndGameLeaderboardGroup::OnEnable() {
    Listen(PlayServicesHighScoreManager::scoresUpdated, [this] { ScoresUpdated(); });
}

void EndGameLeaderboardGroup::Show() {
    SetShown(true);
    if (PlayServicesHighScoreManager::Exists()) PlayServicesHighScoreManager::i()->UpdateBoards(leaderboardNames);
    const auto& local = LocalHighScoreManager::i()->LocalScoresDict();
    // Copies the lists afresh at each showing, since `SetType` reads the copies and not the
    // manager's lists. A board without local scores is skipped.
    for (const std::string& name : leaderboardNames)
        if (const auto found = local.find(name); found != local.end()) topLocalScorersDict_[name] = found->second;
    SetType(currentType_);
}

void EndGameLeaderboardGroup::Hide() { EndGamePanel::Hide(); }

const std::string& EndGameLeaderboardGroup::Board() const {
    // Both entries of `leaderboardNames` must be there; `at` throws when the one asked for is
    // missing.
    return leaderboardNames.at(GameState::i().GameType == GameType::Arcade ? 0 : 1);
}

void EndGameLeaderboardGroup::SetType(ScoreboardType type) {
    currentType_ = type;
    StoreScoreboardType(type);
    for (const Score& row : scoreEntries) {
        row.score->SetEnabled(false);
        row.playerName->SetEnabled(false);
    }
    signInImage->SetEnabled(false);
    const std::string& board = Board();
    const bool arcade = GameState::i().GameType == GameType::Arcade;

    if (type == ScoreboardType::LocalLeaderboard) {
        headerText->SetText("LOCAL SCORES");
        const auto& latest = LocalHighScoreManager::i()->MostRecentScore();
        const auto list = topLocalScorersDict_.find(board);
        if (list == topLocalScorersDict_.end() || !latest) return;
        // With six rows and four scores, four rows are filled and two stay disabled.
        const size_t rows = std::min(scoreEntries.size(), list->second.size());
        for (size_t i = 0; i < rows; ++i) {
            const LocalScore& entry = list->second[i];
            const bool own = entry.score == latest->score && entry.metadata == latest->metadata;
            ShowRow(scoreEntries[i], entry.name, entry.score, own ? playerColor : kWhite);
        }
        return;
    }
    headerText->SetText(arcade ? "ARCADE ALL TIME" : "FUGITIVE ALL TIME");
    UpdateScoresUI(board);
}

// Expects rows already blanked by `SetType`. A board missing from the map brings up the sign-in
// image, while one with an empty list shows neither rows nor image.
void EndGameLeaderboardGroup::UpdateScoresUI(const std::string& name) {
    const auto list = topScorersDict_.find(name);
    if (list == topScorersDict_.end()) {
        signInImage->SetEnabled(true);
        return;
    }
    const std::string own = PlayServicesHighScoreManager::PlayerId();
    const size_t rows = std::min(scoreEntries.size(), list->second.size());
    for (size_t i = 0; i < rows; ++i) {
        const GlobalScore& entry = list->second[i];
        // The shortened alias is for display; the player's own row is found by id, so a shared
        // name does not colour the wrong one.
        ShowRow(scoreEntries[i], Stringx::LimitString(entry.alias, kScoreboardNameLength), entry.score,
                entry.playerId == own ? playerColor : kWhite);
    }
}

void EndGameLeaderboardGroup::Step(int by) {
    // Wraps at both ends: from 0 a step of -1 gives 1, and from 1 a step of 1 gives 0.
    SetType(static_cast<ScoreboardType>(Mathfx::Repeat(static_cast<int>(currentType_) + by, kTypeCount)));
    UIManager::Play(&UIManager::altClickClip);
}

void EndGameLeaderboardGroup::ScoresUpdated() {
    Log::Info("Scores updated");
    // Copied even while the panel is hidden, so that the next `Show` has the lists. The copy must
    // come before `SetType`, which draws from it.
    PlayServicesHighScoreManager::CopyLoadedBoards(leaderboardNames, kScoreboardRows, topScorersDict_);
    if (Visible()) SetType(currentType_);
}

}  // namespace velo
