/*
 * Gives ScortedScores one list of friends' rows, with "ann" in it twice and the player's own row
 * too, and compares the order of the ids for different own rows and cuts.
 */
#include <gmock/gmock.h>

#include "game/scoring/PlayServicesHighScoreManager.h"

namespace velo {
namespace {

using namespace testing;
using Row = PlayServicesHighScoreManager::Row;

std::vector<std::string> Ids(const std::vector<Row>& rows) {
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (const Row& row : rows) ids.push_back(row.playerId);
    return ids;
}

TEST(OnlineBoard, SortsEachPlayerOnceAndKeepsTheOwnRowInThirdPlaceWhenACutWouldLoseIt) {
    const std::vector<Row> friends{{"b", "ann", "Ann", 50}, {"b", "bob", "Bob", 40}, {"b", "ann", "Ann", 10},
                                   {"b", "cid", "Cid", 30}, {"b", "me", "Me", 99},   {"b", "dee", "Dee", 20}};
    const Row me{"b", "me", "Me", 5};
    struct Case {
        const Row* own;
        bool includePlayer;
        int maxCount;
        std::vector<std::string> ids;
    };
    // A cut of -1 keeps every player. With a cut of 4 the own 5 points would come fifth, so that
    // row takes the third place from "cid" while "dee" stays fourth. Without an own row, the 99
    // points in the friends' list stand, and "me" leads.
    for (const Case& test : {Case{&me, true, -1, {"ann", "bob", "cid", "dee", "me"}},
                             Case{&me, true, 3, {"ann", "bob", "me"}}, Case{&me, true, 4, {"ann", "bob", "me", "dee"}},
                             Case{&me, false, 3, {"ann", "bob", "cid"}}, Case{nullptr, true, 2, {"me", "ann"}}}) {
        SCOPED_TRACE(test.maxCount);
        EXPECT_THAT(
            Ids(PlayServicesHighScoreManager::ScortedScores(friends, test.own, test.includePlayer, test.maxCount)),
            ElementsAreArray(test.ids));
    }
}

}  // namespace
}  // namespace velo
