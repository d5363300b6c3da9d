/*
 * Fetches leaderboards over HTTP and merges the player's own row with the others for display.
 * `UpdateBoards` turns names into ids, and `UpdateScoresHelper` waits for the sign-in and for
 * pending submissions before it starts one call for each board that has an address. The replies
 * reach `OnLoaded`, which keeps the own row and the other rows in two maps under the same board
 * id. `AllScorers` joins the two afresh at each call. `retrievingScoreboards_` counts the replies
 * still awaited, and `scoresUpdated` is raised when it runs out.
 */
#include "game/scoring/PlayServicesHighScoreManager.h"

#include <nlohmann/json.hpp>

#include "game/persistence/Cloud.h"
#include "game/scoring/LeaderboardManager.h"
#include "platform/net/HttpDatabase.h"

namespace velo {
namespace {

using CVN::Cloud;

constexpr int kRowsLoaded = 25;
constexpr size_t kOwnRowWhenCut = 2;

}  // namespace

std::string PlayServicesHighScoreManager::PlayerId() { return Cloud::i()->PlayerSignature(); }

void PlayServicesHighScoreManager::UpdateBoards(const std::vector<std::string>& names) {
    std::vector<std::string> ids;
    for (const std::string& name : names)
        if (std::string id = LeaderboardManager::ServiceId(name); !id.empty()) ids.push_back(std::move(id));
    UpdateScores(std::move(ids));
}

void PlayServicesHighScoreManager::CopyLoadedBoards(const std::vector<std::string>& names, int maxCount,
                                                    std::map<std::string, std::vector<GlobalScore>>& into) {
    if (!Exists()) return;
    const PlayServicesHighScoreManager& service = *i();
    for (const std::string& name : names) {
        const std::string id = LeaderboardManager::ServiceId(name);
        // `OnLoaded` makes an entry even for a board without rows, so a loaded board with no other
        // players still gets a list here.
        if (!id.empty() && service.friendlyLeaderboardsDict.contains(id))
            into[name] = service.AllScorers2(id, maxCount);
    }
}

void PlayServicesHighScoreManager::UpdateScores(std::vector<std::string> leaderboardIds) {
    retrievingScoreboards_ = 0;
    // A request that is still waiting for the sign-in gives way to the newer one.
    StopRoutine("UpdateScoresHelper");
    StartRoutine("UpdateScoresHelper", UpdateScoresHelper(std::move(leaderboardIds)));
}

Routine PlayServicesHighScoreManager::UpdateScoresHelper(std::vector<std::string> leaderboardIds) {
    while (!Cloud::i()->LoggedIn() || LeaderboardManager::i()->Submitting()) co_await NextFrame();
    const Cloud& cloud = *Cloud::i();
    for (const std::string& id : leaderboardIds) {
        const std::string url = DatabaseUrl(cloud.databaseSettings.leaderboardURL, id);
        // Skipped before it is counted, since no reply would ever take it off the count again.
        if (url.empty()) continue;
        ++retrievingScoreboards_;
        loads_.push_back(std::make_unique<HttpCall>(HttpRequest{.url = fmt::format("{}?count={}", url, kRowsLoaded),
                                                                .headers = {"Authorization: Bearer " + cloud.Token()}},
                                                    [this, id](const HttpReply& reply) { OnLoaded(id, reply); }));
    }
}

void PlayServicesHighScoreManager::OnLoaded(const std::string& boardId, const HttpReply& reply) {
    // A failed reply becomes a null value, which is not an object, so the board keeps the rows of
    // its last load.
    const Json board = reply.Succeeded() ? ParseJson(reply.body) : Json();
    // A failed load counts down too, or the screens would wait for it for ever.
    if (board.is_object()) {
        std::vector<Row>& rows = friendlyLeaderboardsDict[boardId];
        rows.clear();
        const std::string own = PlayerId();
        const Json scores = board.value("scores", Json::array());
        const Json player = board.value("player", Json());
        for (const Json& entry : scores.is_array() ? scores : Json::array()) {
            if (!entry.is_object()) continue;
            Row row{boardId, Cloud::ParseString(entry.value("key", Json())),
                    Cloud::ParseString(entry.value("name", Json())), Cloud::ParseInt64(entry.value("score", Json()))};
            // The own row is kept out of the list, so that `AllScorers` can add it from its own
            // map.
            if (row.playerId == own) {
                playerScoreDict[boardId] = row;
            } else {
                rows.push_back(std::move(row));
            }
        }
        // Read after the list, so this record replaces an own row found there. It also covers a
        // player whose row is not among those loaded.
        if (player.is_object() && Cloud::ParseString(player.value("key", Json())) == own) {
            playerScoreDict[boardId] = {boardId, own, Cloud::ParseString(player.value("name", Json())),
                                        Cloud::ParseInt64(player.value("score", Json()))};
        }
    }
    // Three loads count down 2, 1, 0, and the event is raised on the last of them.
    if (--retrievingScoreboards_ <= 0) {
        retrievingScoreboards_ = 0;
        scoresUpdated.Raise();
    }
}

std::vector<PlayServicesHighScoreManager::Row> PlayServicesHighScoreManager::AllScorers(
    const std::string& leaderboardId, int maxCount) const {
    const auto friends = friendlyLeaderboardsDict.find(leaderboardId);
    const auto own = playerScoreDict.find(leaderboardId);
    // A board that is in neither map gives an empty list.
    return ScortedScores(friends == friendlyLeaderboardsDict.end() ? std::vector<Row>{} : friends->second,
                         own == playerScoreDict.end() ? nullptr : &own->second, true, maxCount);
}

std::vector<GlobalScore> PlayServicesHighScoreManager::AllScorers2(const std::string& leaderboardId,
                                                                   int maxCount) const {
    std::vector<GlobalScore> scores;
    for (const Row& row : AllScorers(leaderboardId, maxCount)) {
        scores.push_back({row.name, row.playerId, static_cast<int>(row.value), ""});
    }
    return scores;
}

std::vector<PlayServicesHighScoreManager::Row> PlayServicesHighScoreManager::ScortedScores(
    const std::vector<Row>& friendScores, const Row* playerScore, bool includePlayer, int maxCount) {
    std::vector<Row> sorted;
    for (const Row& row : friendScores) {
        if (playerScore && row.playerId == playerScore->playerId) continue;
        // For a player listed twice the first row stays, whatever its value, since this runs
        // before the sort.
        if (std::ranges::find(sorted, row.playerId, &Row::playerId) == sorted.end()) sorted.push_back(row);
    }
    if (playerScore) sorted.push_back(*playerScore);
    // The sort is stable and the own row was added last, so it stands below other rows with the
    // same value.
    std::ranges::stable_sort(sorted, std::greater<>(), &Row::value);
    // A negative `maxCount` means no cut.
    if (maxCount < 0 || sorted.size() <= static_cast<size_t>(maxCount)) return sorted;
    const bool ownCut =
        playerScore && std::ranges::find(sorted.begin(), sorted.begin() + maxCount, playerScore->playerId,
                                         &Row::playerId) == sorted.begin() + maxCount;
    sorted.resize(static_cast<size_t>(maxCount));
    // With six rows, a `maxCount` of 5 and the own row sixth, the result is the first, the second,
    // the own row, the fourth and the fifth: the third row gives up its place. A `maxCount` of 2
    // or less has no third place, and the own row stays out.
    if (ownCut && includePlayer && sorted.size() > kOwnRowWhenCut) sorted[kOwnRowWhenCut] = *playerScore;
    return sorted;
}

}  // namespace velo
