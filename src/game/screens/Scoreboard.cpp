/*
 * Shows one board at a time in a fixed set of rows, either online or local, and steps between the
 * two. It draws from two dictionaries of its own: the local one is filled on showing and after a
 * name edit, the online one when the service reports an update. Each change of type goes through
 * `SetType`, which clears all rows before it reveals those that have data. The chosen type is
 * stored, and read back at creation.
 */
#include "game/screens/Scoreboard.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/text/TextMesh.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/frame/Stringx.h"
#include "game/replay/MultiplayerManager.h"
#include "game/ui/UIEditableText.h"
#include "game/ui/UIManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr int kTypeCount = 2;

// Takes null, so rows and notes that a scene leaves unset need no check by the caller.
void Reveal(Renderer* renderer, bool shown) {
    if (renderer) renderer->SetEnabled(shown);
}

}  // namespace

Scoreboard* Scoreboard::i() {
    // `OnEnable` normally sets the pointer. Before that the world is searched, and if nothing is
    // found an error is logged and null is returned.
    if (!instance_) {
        const auto found = World::Current().FindAll<Scoreboard>();
        if (!found.empty()) instance_ = found.front().Get();
    }
    if (!instance_) Log::Error("Error: There needs to be exactly one Scoreboard in the scene.");
    return instance_;
}

void Scoreboard::OnCreate() {
    // A preference written by another build, or by hand, may hold any number.
    currentType_ = StoredScoreboardType(ScoreboardType::MainLeaderboard);
    Answer("PreviousTypePressed", &Scoreboard::PreviousTypePressed);
    Answer("NextTypePressed", &Scoreboard::NextTypePressed);
    Answer("ScoreNameEdited", &Scoreboard::ScoreNameEdited);
    UIScreen::OnCreate();
}

void Scoreboard::OnEnable() {
    instance_ = this;
    // Both lists start empty on each enabling, so scores from an earlier one are not shown as
    // current.
    topLocalScorersDict_.clear();
    topScorersDict_.clear();
    Listen(PlayServicesHighScoreManager::scoresUpdated, [this] { ScoresUpdated(); });
}

void Scoreboard::OnDisable() {
    // If another scoreboard has been enabled meanwhile, the pointer is already its own and must
    // stay.
    if (instance_ == this) instance_ = nullptr;
}

void Scoreboard::Show() {
    UIScreen::Show();
    if (PlayServicesHighScoreManager::Exists()) PlayServicesHighScoreManager::i()->UpdateBoards(leaderboardNames);
    // Has to come before `SetType`, which draws the local rows from this dictionary.
    CopyLocalScores();
    SetType(currentType_);
}

void Scoreboard::Hide() {
    UIScreen::Hide();
    ClearRows();
}

void Scoreboard::CopyLocalScores() {
    const auto& local = LocalHighScoreManager::i()->LocalScoresDict();
    for (const std::string& name : leaderboardNames)
        if (const auto found = local.find(name); found != local.end()) topLocalScorersDict_[name] = found->second;
}

void Scoreboard::ClearRows() {
    for (const Score& row : scoreEntries) {
        Reveal(row.score.Get(), false);
        Reveal(row.playerName.Get(), false);
        Reveal(row.icon.Get(), false);
        if (row.editableText) row.editableText->SetEditable(false);
    }
    for (const Stat& stat : stats) {
        Reveal(stat.score.Get(), false);
        Reveal(stat.label.Get(), false);
    }
    Reveal(loadingRenderer.Get(), false);
    Reveal(signInToGameCenter.Get(), false);
    Reveal(signInToOK.Get(), false);
}

void Scoreboard::SetType(ScoreboardType type) {
    currentType_ = type;
    StoreScoreboardType(type);
    ClearRows();
    const bool arcade = GameState::i().GameType == GameType::Arcade;
    // `leaderboardNames` must hold at least two names: the first for arcade, the second for any
    // other game type. `at` throws on a shorter list.
    const std::string& board = leaderboardNames.at(arcade ? 0 : 1);

    if (type == ScoreboardType::MainLeaderboard) {
        titleText->SetText(arcade ? "ARCADE ALL TIME" : "FUGITIVE ALL TIME");
        return ShowOnlineRows(board);
    }
    titleText->SetText("LOCAL SCORES");
    const LocalHighScoreManager& local = *LocalHighScoreManager::i();
    const auto& latest = local.MostRecentScore();
    const auto list = topLocalScorersDict_.find(board);
    // Without a latest score no local row is shown at all, since there is nothing to compare the
    // entries with.
    if (list == topLocalScorersDict_.end() || !latest) return;
    const size_t rows = std::min(scoreEntries.size(), list->second.size());
    for (size_t i = 0; i < rows; ++i) {
        const LocalScore& entry = list->second[i];
        // Score and metadata must both match, so another run that merely has the same score is
        // neither coloured nor made editable.
        const bool own = entry.score == latest->score && entry.metadata == latest->metadata;
        ShowRow(scoreEntries[i], entry.name, entry.score, own);
        Reveal(scoreEntries[i].icon.Get(), true);
        if (scoreEntries[i].editableText) scoreEntries[i].editableText->SetEditable(own);
    }
}

void Scoreboard::ShowOnlineRows(const std::string& board) {
    const auto list = topScorersDict_.find(board);
    // No entry means that the board has not been loaded yet: a signed-in player sees the loading
    // sign, anyone else the note to sign in. A loaded but empty board shows neither.
    if (list == topScorersDict_.end()) {
        const bool signedIn = MultiplayerManager::Exists() && MultiplayerManager::i()->SignedIn();
        Reveal(signedIn ? loadingRenderer.Get() : signInToOK.Get(), true);
        return;
    }
    const std::string own = PlayServicesHighScoreManager::PlayerId();
    const size_t rows = std::min(scoreEntries.size(), list->second.size());
    for (size_t i = 0; i < rows; ++i) {
        const GlobalScore& entry = list->second[i];
        const bool mine = entry.playerId == own;
        ShowRow(scoreEntries[i], Stringx::LimitString(entry.alias, kScoreboardNameLength), entry.score, mine);
        // The icon marks the other players; on the player's own row it stays hidden, as
        // `ClearRows` left it.
        if (MeshRenderer* icon = scoreEntries[i].icon.Get(); icon && !mine) {
            if (friendIcon) icon->OwnMaterial().SetMainTexture(friendIcon);
            icon->SetEnabled(true);
        }
    }
}

void Scoreboard::ShowRow(const Score& row, std::string_view name, int64_t score, bool own) {
    const Color color = own ? playerColor : kWhite;
    for (TextMesh* text : {row.playerName.Get(), row.score.Get()}) {
        text->SetEnabled(true);
        text->SetTextColor(color);
    }
    row.playerName->SetText(name);
    row.score->SetText(FormatNumber(static_cast<double>(score)));
}

void Scoreboard::Step(int by) {
    // Wraps round at both ends: with two types, stepping back from 0 gives 1 and stepping on from
    // 1 gives 0.
    SetType(static_cast<ScoreboardType>(Mathfx::Repeat(static_cast<int>(currentType_) + by, kTypeCount)));
    UIManager::Play(&UIManager::altClickClip);
}

void Scoreboard::ScoreNameEdited(const std::string& nameEntered) {
    LocalHighScoreManager& local = *LocalHighScoreManager::i();
    const auto& latest = local.MostRecentScore();
    if (!latest) return;
    local.UpdateScoreName(nameEntered, latest->score, local.MostRecentScoreLeaderboard());
    // The rows are drawn from this class's own lists, so without a fresh copy the next drawing
    // would bring the old name back.
    CopyLocalScores();
}

void Scoreboard::ScoresUpdated() {
    Log::Info("Scores updated");
    PlayServicesHighScoreManager::CopyLoadedBoards(leaderboardNames, kScoreboardRows, topScorersDict_);
    // The lists are refreshed even while the screen is hidden, but drawing then would switch rows
    // on with no screen around them; `Show` draws them later.
    if (Visible()) SetType(currentType_);
}

void Scoreboard::SetStats(int distanceTraveled, int accidents) {
    const int values[] = {distanceTraveled, accidents};
    // Writes only as many values as there are labels, and does not reveal them.
    for (size_t k = 0; k < 2 && k < stats.size(); ++k) stats[k].score->SetText(FormatNumber(values[k]));
}

}  // namespace velo
