/*
 * Gives the catalogue managers their JSON from a loopback server, from a file in the data folder
 * or straight through LoadFromJson, and checks which records they then hold. The download tests go
 * through Update, which points the cloud settings at the server, raises the version event and
 * waits for the replies; Restart then shows what was kept on disk. The other tests load a small
 * text and query the records.
 */
#include "engine/core/Strings.h"
#include "game/frame/Stringx.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/UpdateManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/EventInfoManager.h"
#include "game/scoring/LevelManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "platform/system/MainQueue.h"
#include "support/LoopbackServer.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;

// The version is a quoted number under a capitalised name, and the update tests still expect the
// text to be accepted, with "Fresh" as its single record.
constexpr const char* kNewer = R"({"Version": "100", "Fresh": {"target": 5}})";

class Catalogues : public PlayerDataFixture {
protected:
    static ChallengeInfoManager& Challenges() { return *ChallengeInfoManager::i(); }

    static std::vector<std::string> Keys(const auto& records) {
        std::vector<std::string> keys;
        keys.reserve(records.size());
        for (const auto& record : records) keys.push_back(record->key);
        return keys;
    }

    /// The server has `reply` for the challenges, and nothing new for the others. Gives the requests.
    std::vector<std::string> Update(const std::string& reply, VersionStatus status = VersionStatus::Latest) {
        LoopbackServer server([&reply](const std::string& request) {
            return velo::Contains(request, "file=challenges") ? reply : LoopbackServer::Reply(200, "");
        });
        CVN::Cloud::i()->databaseSettings.mainServerURL = server.Url();
        // The server's address must be set before this, since raising the event is what sends the
        // requests.
        UpdateManager::checkedVersionEvent.Raise(status);
        MainQueue::WaitForPending(std::chrono::seconds(20));
        RunFrames(1);
        return server.Requests();
    }

    Path downloaded = Folders::Data() / "Challenges.bsf";
};

TEST_F(Catalogues, AnAcceptedUpdateIsUsedNowAndAtTheNextStart) {
    EXPECT_THAT(Update(LoopbackServer::Reply(200, kNewer), VersionStatus::Previous), IsEmpty());
    EXPECT_FALSE(Challenges().CheckedForUpdates());

    // The checksum is the MD5 of the text in use: the shipped file at first, and kNewer after the
    // restart. The space at the end closes the request's target, so a further parameter would not
    // match.
    const auto asksFor = [](const char* file, const std::string& text) {
        return StartsWith(
            fmt::format("GET /updateFile?file={}&checksum={}&os=Android ", file, Stringx::CheckMD5(text)));
    };
    const auto shipped = [](const char* name) { return ReadFile(Folders::Assets() / name).value(); };
    EXPECT_THAT(
        Update(LoopbackServer::Reply(200, kNewer)),
        UnorderedElementsAre(asksFor("challenges", shipped("Challenges.json")),
                             asksFor("rewards", shipped("Rewards.json")), asksFor("items", shipped("Items.json"))));
    EXPECT_THAT(Keys(Challenges().GetChallenges()), ElementsAre("Fresh"));
    // An empty reply with status 200 counts as a check, yet it leaves no file behind.
    EXPECT_TRUE(StoreInfoManager::i()->CheckedForUpdates() && RewardInfoManager::i()->CheckedForUpdates());
    EXPECT_FALSE(FileExists(Folders::Data() / "Items.bsf"));

    Restart();
    EXPECT_THAT(Keys(Challenges().GetChallenges()), ElementsAre("Fresh"));
    EXPECT_THAT(Update(LoopbackServer::Reply(200, kNewer)), testing::Contains(asksFor("challenges", kNewer)));
    // With its file gone, a local read could bring back the shipped records; the downloaded ones
    // must stay.
    RemoveFile(downloaded);
    Challenges().LoadFromFile();
    EXPECT_THAT(Keys(Challenges().GetChallenges()), ElementsAre("Fresh")) << "a local read replaced the download";
}

TEST_F(Catalogues, AnUnacceptableTextChangesNothingFromTheServerOrFromDisk) {
    std::string wide = R"({"version": 100)";
    for (int key = 0; key < 100'000; ++key) wide += fmt::format(",\"{}\":0", key);
    // In order: no text, an array at the root, no version, no record, a format version of 101, a
    // level name that climbs out of its folder, 100,000 nested arrays, 100,000 keys, and a valid
    // text that trailing spaces make longer than kMaxJsonBytes.
    const std::string texts[] = {
        "",
        "[1]",
        R"({"Fresh": {}})",
        R"({"version": 100, "formatversion": 100})",
        R"({"version": 100, "formatversion": 101, "Fresh": {}})",
        R"({"version": 100, "Escape": {"levelName": "../Player"}})",
        R"({"version": 100, "Deep": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        wide + "}",
        kNewer + std::string(kMaxJsonBytes, ' '),
    };
    const std::vector<std::string> shipped = Keys(Challenges().GetChallenges());
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 60));
        // The round before wrote its text here, which would make the check for a missing file
        // fail.
        RemoveFile(downloaded);
        Update(LoopbackServer::Reply(200, text));
        EXPECT_TRUE(Challenges().CheckedForUpdates());
        EXPECT_FALSE(FileExists(downloaded));

        WriteFileAtomically(downloaded, text);
        Restart();
        EXPECT_TRUE(Challenges().LoadedLocal());
        EXPECT_EQ(Keys(Challenges().GetChallenges()), shipped);
    }
    // The body is the one accepted elsewhere, so here the status 500 alone keeps it out.
    Update(LoopbackServer::Reply(500, kNewer));
    EXPECT_EQ(Keys(Challenges().GetChallenges()), shipped);
}

TEST_F(Catalogues, ChallengesAreDrawnFromThoseThatThePlayerIsReadyFor) {
    ASSERT_TRUE(Challenges().LoadFromJson(R"({"version": 100, "Bare": 7,
        "Easy": {"onboarding": true}, "Chase": {"challengeType": "FUGITIVE", "onboarding": true},
        "Off": {"active": false, "onboarding": true}, "Last": {"challengeType": "survivor", "onboarding": true},
        "x": {"key": "Long", "challengeType": "multirun"}})"));
    EXPECT_THAT(Keys(Challenges().GetChallenges()), ElementsAre("Bare", "Easy", "Chase", "Off", "Last", "Long"));

    // At level 6 the draw takes onboarding challenges: "Bare" lacks the mark, "Off" is inactive,
    // "Last" is a survivor challenge and "Long" belongs to the multi-run draw. Two remain, so
    // asking for three gives nullopt and not a shorter list.
    Save().SetUnlockLevel(6, 50);
    EXPECT_THAT(Challenges().GetNewChallengePaths({}, 2), Optional(UnorderedElementsAre("Easy", "Chase")));
    EXPECT_EQ(Challenges().GetNewChallengePaths({}, 3), std::nullopt);
    EXPECT_THAT(Challenges().GetNewMultiRunChallenge({}), IsEmpty());
    // At level 7 "Bare" counts as well, and leaving out "Easy" gives exactly two candidates, so
    // the draw has one possible outcome. An excluded key that the catalogue lacks changes nothing.
    Save().SetUnlockLevel(7, 50);
    EXPECT_THAT(Challenges().GetNewChallengePaths({"Easy", "Gone"}, 2),
                Optional(UnorderedElementsAre("Bare", "Chase")));
    EXPECT_THAT(Challenges().GetNewMultiRunChallenge({}), ElementsAre("Long"));

    Save().SetChallenges({"Gone;0;r;1", "Easy;0;r;1", "Long;0;r;1"});
    EXPECT_EQ(Challenges().GetMultiRunChallenge(), Challenges().GetChallenge("Long"));
    Save().CompleteChallenge("Long", ChallengeType::MultiRun);
    EXPECT_EQ(Challenges().GetMultiRunChallenge(), nullptr);
}

TEST_F(Catalogues, RewardsAreDrawnByWeight) {
    RewardInfoManager& rewards = *RewardInfoManager::i();
    // In "Odds" the weights add up to 100. The 90 is shared by "b" and " c", as the empty part
    // between the commas is dropped and the space is kept, so 10,000 draws should give about 4,500
    // of each and 1,000 of "a".
    ASSERT_TRUE(rewards.LoadFromJson(R"({"version": 100,
        "Odds": {"1": {"rewards": "a", "weight": 10}, "2": {"rewards": "never", "weight": 0}, "3": {"rewards": "b,, c", "weight": 90}},
        "Unweighted": {"1": {"rewards": "a", "weight": 5}, "2": {"rewards": "b"}, "3": {"rewards": "c"}},
        "Heavy": {"1": {"rewards": "a", "weight": 2147483647}, "2": {"rewards": "b", "weight": 2147483647}},
        "Broken": {"1": {"rewards": "a"}, "2": 5}})"));
    std::map<std::string, double> drawn;
    for (int draw = 0; draw < 10'000; ++draw) ++drawn[rewards.GetRewardInTable("ODDS")->rawString];
    // The map sorts the space first and has no entry for a reward that was never drawn. The
    // standard deviations are about 50 and 30 draws, so the tolerances are some six of them wide.
    EXPECT_THAT(drawn, ElementsAre(Pair(" c", DoubleNear(4500, 300)), Pair("a", DoubleNear(1000, 200)),
                                   Pair("b", DoubleNear(4500, 300))));
    // One missing weight makes all three equal, 100 / 3 = 33, and the given 5 is dropped.
    EXPECT_THAT(rewards.GetRewardTable("Unweighted")->rewardWeights, ElementsAre(33, 33, 33));
    EXPECT_TRUE(rewards.GetRewardInTable("Heavy"));
    EXPECT_FALSE(rewards.GetRewardTable("Broken"));
}

TEST_F(Catalogues, AnItemsTagsEndWithItsKey) {
    StoreInfoManager& items = *StoreInfoManager::i();
    // An entry that is no object or has an empty name is left out. A name replaces the JSON key,
    // and without one, as for "Cap", the key serves.
    ASSERT_TRUE(items.LoadFromJson(R"({"version": 100, "Skipped": 5, "Nameless": {"name": ""},
        "x": {"name": "Hat", "type": "HELMET"}, "Cap": {"type": "hat", "tags": "Loud,,red"}})"));
    EXPECT_THAT(Keys(items.GetStoreItems()), ElementsAre("Hat", "Cap"));
    EXPECT_THAT(items.ItemForName("HAT")->tags, ElementsAre("common", "helmet", "hat"));
    EXPECT_EQ(items.ItemForName("Cap")->type, StoreItemType::Other);
    EXPECT_TRUE(items.ItemForName("Cap")->ContainsAllTags({"RED", "cap"}));
    EXPECT_FALSE(items.ItemForName("Cap")->ContainsTag("Loud"));
}

TEST_F(Catalogues, EventsRunByTheirDatesOrInRotation) {
    EventInfoManager& events = *EventInfoManager::i();
    EXPECT_FALSE(events.LoadedLocal());
    // The clock stands at 2027-01-04 12:00 UTC, as the twelve hours left to "Now" show, so "Over"
    // ends at this very moment and is already out. "A" has no start and an end that is no date,
    // which leaves it to the rotation.
    ASSERT_TRUE(events.LoadFromJson(R"({"version": 100,
        "Now": {"startTimeUTC": "2027-01-01", "endTimeUTC": "2027-01-05", "type": "SCORE", "target": 12500},
        "Over": {"startTimeUTC": "2027-01-01", "endTimeUTC": "2027-01-04 12:00:00"},
        "A": {"endTimeUTC": "soon"}, "Off": {"active": false}, "B": {"minCareerLevel": 1}, "Escape": {"levelName": "/etc/x"}})"));
    EXPECT_THAT(Keys(events.GetManualEvents()), ElementsAre("Now"));
    EXPECT_THAT(Keys(events.GetAutomaticEvents()), ElementsAre("A", "B"));
    // The rotation wraps from the last event to the first, and an unknown key starts it at the
    // first.
    for (const auto& [last, next] : {std::pair("A", "B"), {"B", "A"}, {"Gone", "A"}}) {
        EXPECT_EQ(events.GetNextAutomaticEvent(last)->key, next);
    }
    EXPECT_EQ(events.GetEvent("B")->minCareerLevel, 0);
    EXPECT_EQ(events.GetEvent("Now")->TimeLeft(), 12 * 3600);
    EXPECT_EQ(EventInfoManager::ChallengeMapDescription(events.GetEvent("Now").get()),
              "Score <color=orange><size=48>12,500 Points</size></color>");
}

TEST_F(Catalogues, RecordsWriteAllThatTheyRead) {
    // The texts must match byte for byte, so the JSON below follows the writer's order of fields.
    // A field that is read but not written would be missing from the result.
    const auto rewritten = []<class Record>(Record first, const std::string& json) {
        first.SetFromJson(json);
        Record second;
        second.SetFromEncryptedJson(first.GetEncryptedJson());
        EXPECT_EQ(second.GetJson(), json);
    };
    rewritten(
        ChallengeInfo(),
        R"({"key":"k","title":"t","description":"d","environment":"e","lootTable":"l","levelName":"n","mapPoint":"m",)"
        R"("opponentName":"o","opponentCharacter":"c","opponentMotorcycle":"b","opponentSkillLevel":2,"target":3,)"
        R"("type":"SCORE","active":false,"onboarding":true,"challengeType":"player"})");
    rewritten(EventInfo(),
              R"({"key":"k","title":"t","active":false,"environment":"e","mapPoint":"m","levelName":"n",)"
              R"("startTimeUTC":"2027-01-01","endTimeUTC":"2027-01-02","duration":1,"type":"SCORE","gameType":"event",)"
              R"("challengeType":"score","target":2,"minCareerLevel":3,"maxCareerLevel":4,"lootTable":"l"})");
}

TEST_F(Catalogues, ALevelIsReachedByPassingItsPoints) {
    auto& ladder = NewObject("Levels").Add<LevelManager>();
    // The header and the line with two fields are skipped, and fields after the third are ignored.
    // Level 2 needs more than its 100 points, so 100 leaves a Rookie and 101 makes an Ace.
    ladder.ParseLevels("Num,Name,Points\n1,Rookie,0\nshort,line\n2,Ace,100,a,note");
    EXPECT_EQ(ladder.MaxLevel(), 2);
    ladder.AddPoints(100);
    EXPECT_EQ(ladder.CurrentLevelName(), "Rookie");
    ladder.AddPoints(1);
    EXPECT_EQ(ladder.CurrentLevelName(), "Ace");
}

}  // namespace
}  // namespace velo
