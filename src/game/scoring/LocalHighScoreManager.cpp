/*
 * Keeps a short, sorted list of scores for each board, and writes it to the preferences after each
 * change. `OnCreate` loads the lists, `ReportScore` inserts into them, and `UpdateScoreName`
 * renames an entry afterwards, finding it by its score. The most recent report is remembered apart
 * from the lists until a new game begins.
 */
#include "game/scoring/LocalHighScoreManager.h"

#include "game/frame/GameManager.h"
#include "game/persistence/AuthManager.h"
#include "game/persistence/Cloud.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace velo {
namespace {

constexpr size_t kEntriesPerBoard = 6;
constexpr std::string_view kDefaultNameKey = "DefaultName";

// The first entry's name on one board is under "LocalScore-ARCADE_SCORE0Name". Changing this form
// would orphan the scores already stored.
std::string Key(const std::string& board, size_t place, std::string_view field) {
    return fmt::format("LocalScore-{}{}{}", board, place, field);
}

}  // namespace

void LocalHighScoreManager::OnCreate() {
    const Preferences& stored = Preferences::Current();
    for (const std::string& board : leaderboardNames) {
        // Creates the list even if nothing is stored for it. `ReportScore` takes a board without a
        // list for an unknown one and ignores it.
        std::vector<LocalScore>& entries = localScoresDict_[board];
        for (size_t place = 0; place < kEntriesPerBoard; ++place) {
            if (!stored.HasKey(Key(board, place, "Name"))) continue;
            entries.push_back({stored.GetString(Key(board, place, "Name")), stored.GetInt(Key(board, place, "Score")),
                               stored.GetString(Key(board, place, "Metadata"))});
        }
    }
    // Comes before the stored name is read, which has the last word. At the start a stored name
    // thus beats the service's alias, and the alias beats the built-in name; a later login sets
    // the alias again.
    TakeNameFromGameService();
    defaultName = stored.GetString(kDefaultNameKey, defaultName);
}

void LocalHighScoreManager::OnEnable() {
    Listen(CVN::Cloud::loggedInEvent, [this](const auto&...) { TakeNameFromGameService(); });
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        mostRecentScore_.reset();
        mostRecentScoreLeaderboard_.clear();
        lastScoreWasHighScore_ = false;
    });
}

void LocalHighScoreManager::TakeNameFromGameService() {
    if (const std::string alias = AuthManager::i()->Alias(); !alias.empty()) defaultName = alias;
}

int LocalHighScoreManager::GetHighScore(const std::string& leaderboardName) const {
    const auto board = localScoresDict_.find(leaderboardName);
    // The first entry is the best, because `ReportScore` keeps the order.
    return board == localScoresDict_.end() || board->second.empty() ? 0 : board->second.front().score;
}

void LocalHighScoreManager::ReportScore(const std::string& name, int score, const std::string& metadata,
                                        const std::string& leaderboardName) {
    const auto board = localScoresDict_.find(leaderboardName);
    if (score == 0 || board == localScoresDict_.end()) return;
    // Recorded before the score is judged, so that one too low for the board can still be shown as
    // the latest.
    mostRecentScore_ = {name, score, metadata};
    mostRecentScoreLeaderboard_ = leaderboardName;

    std::vector<LocalScore>& entries = board->second;
    // Finds the first entry that is not better, which is where the new score belongs. With 90, 70
    // and 50, a score of 80 goes before 70. A score of 70 finds its equal and is refused, which
    // keeps scores unique. One of 40 reaches the end and enters only while the board has room.
    const auto place = std::ranges::find_if(entries, [score](const LocalScore& entry) { return entry.score <= score; });
    lastScoreWasHighScore_ = place == entries.end() ? entries.size() < kEntriesPerBoard : place->score != score;
    if (!lastScoreWasHighScore_) return;
    entries.insert(place, *mostRecentScore_);
    if (entries.size() > kEntriesPerBoard) entries.pop_back();
    Save();
}

void LocalHighScoreManager::UpdateScoreName(const std::string& name, int score, const std::string& leaderboardName) {
    if (const auto board = localScoresDict_.find(leaderboardName); board != localScoresDict_.end()) {
        if (const auto entry = std::ranges::find(board->second, score, &LocalScore::score);
            entry != board->second.end()) {
            // The new name also becomes the default, and is stored so that it survives a restart.
            entry->name = defaultName = name;
            Preferences::Current().SetString(kDefaultNameKey, name);
            return Save();
        }
    }
    Log::Info("Didn't find match for score: {} {}", score, leaderboardName);
}

// Rewrites all boards but deletes no keys. That suffices while lists do not shrink; code that
// removes entries would also have to delete the keys of the places left over, or `OnCreate` would
// load them again.
void LocalHighScoreManager::Save() const {
    Preferences& stored = Preferences::Current();
    for (const auto& [board, entries] : localScoresDict_) {
        for (size_t place = 0; place < entries.size(); ++place) {
            stored.SetString(Key(board, place, "Name"), entries[place].name);
            stored.SetInt(Key(board, place, "Score"), entries[place].score);
            stored.SetString(Key(board, place, "Metadata"), entries[place].metadata);
        }
    }
}

}  // namespace velo
