#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "platform/net/HttpCall.h"

namespace velo {

/// One row of a board, as the screens show it.
struct GlobalScore {
    std::string alias, playerId;
    int score = 0;
    std::string metadata;
};

/// Loads the boards of the game service, and sorts their rows for the screens.
class PlayServicesHighScoreManager : public SingletonScript<PlayServicesHighScoreManager> {
public:
    /// The boards that were asked for have loaded.
    static inline Event<> scoresUpdated;

    struct Row {
        std::string boardId, playerId, name;
        int64_t value = 0;
    };

    /// By board id. Each load replaces the rows of its board.
    std::map<std::string, std::vector<Row>> friendlyLeaderboardsDict;
    std::map<std::string, Row> playerScoreDict;

    /// Loads these boards, by id, once the player is signed in and their scores have been submitted.
    void UpdateScores(std::vector<std::string> leaderboardIds);
    std::vector<Row> AllScorers(const std::string& leaderboardId, int maxCount) const;
    std::vector<GlobalScore> AllScorers2(const std::string& leaderboardId, int maxCount) const;
    /// Highest first, each player once. A cut that loses the player's own row puts it third.
    static std::vector<Row> ScortedScores(const std::vector<Row>& friendScores, const Row* playerScore,
                                          bool includePlayer, int maxCount);
    // By the game's names of the boards, for the screens that show several; one that the service keeps no board for is
    // passed over.
    /// Loads these boards.
    void UpdateBoards(const std::vector<std::string>& names);
    /// Puts the first `maxCount` rows of each of these boards that has loaded into `into`, under its name. A board
    /// that has not loaded, or that the service lacks, has no list there, which a screen shows as the sign-in prompt.
    /// Does nothing without the service.
    static void CopyLoadedBoards(const std::vector<std::string>& names, int maxCount,
                                 std::map<std::string, std::vector<GlobalScore>>& into);
    /// The signed-in player's id on the boards.
    static std::string PlayerId();

private:
    Routine UpdateScoresHelper(std::vector<std::string> leaderboardIds);
    void OnLoaded(const std::string& boardId, const HttpReply& reply);

    int retrievingScoreboards_ = -1;
    std::vector<std::unique_ptr<HttpCall>> loads_;
};

}  // namespace velo
