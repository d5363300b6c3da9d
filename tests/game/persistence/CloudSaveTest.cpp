/*
 * Checks how a player's save is merged with its cloud record and pushed to it, against a database
 * held in memory. The fixture hands that database to the cloud singleton; the tests sign in,
 * change the save and run a few frames, in which the posted replies arrive. What was sent is read
 * from the request log, which is emptied each time the replies are let in, so a test has to settle
 * between two steps whose requests it wants to tell apart. Two switches on the database make
 * requests fail or hold back the answers to writes.
 */
#include <nlohmann/json.hpp>

#include "game/frame/TutorialState.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/SettingsManager.h"
#include "game/persistence/VersionMigrator.h"
#include "platform/system/MainQueue.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;

/// Notes each request, as "read", "set" or "update" and the keys.
class MemoryDatabase : public Database {
public:
    // Value and reachability are taken at the call and just the reply is deferred, so a read sent
    // while `reachable` is false fails even if the flag is back on before the reply arrives.
    void Read(const std::string& path, ReadCallback done) override {
        requests.push_back("read");
        ReadResult result{.succeeded = reachable};
        // An unknown path still succeeds, with `json` left at its default, which keeps a new
        // player apart from a failed fetch.
        if (reachable && nodes.contains(path)) result.json = nodes[path].dump();
        MainQueue::Post([done, result] { done(result); });
    }

    // Replaces the whole node: keys that are not in `json` are gone afterwards, unlike with
    // `UpdateChildren`.
    void Set(const std::string& path, const std::string& json, WriteCallback done) override {
        requests.push_back("set");
        if (reachable) nodes[path] = Json::parse(json);
        Answer(std::move(done));
    }

    void UpdateChildren(const std::string& path, const std::string& json, WriteCallback done) override {
        const Json children = Json::parse(json);
        // The keys are logged in the order in which they were sent, and the tests compare that
        // order too.
        requests.push_back("update");
        for (const auto& child : children.items()) requests.back() += " " + child.key();
        if (reachable) nodes[path].update(children);
        Answer(std::move(done));
    }

    /// Answers the writes that were held back, in their order.
    void Release() {
        // The exchange empties `held` before anything is posted, so no answer can go out twice. It
        // leaves `holdAnswers` as it is.
        for (auto& answer : std::exchange(held, {})) MainQueue::Post(std::move(answer));
    }

    std::map<std::string, Json> nodes;
    std::vector<std::string> requests;
    bool reachable = true;
    bool holdAnswers = false;  ///< Until `Release`.

private:
    // Success is fixed when the write is made, so a held answer still reports the failure after
    // the database has become reachable again.
    void Answer(WriteCallback done) {
        std::function<void()> answer = [done = std::move(done), succeeded = reachable] { done(succeeded); };
        if (holdAnswers) {
            held.push_back(std::move(answer));
        } else {
            MainQueue::Post(std::move(answer));
        }
    }

    std::vector<std::function<void()>> held;
};

class CloudSave : public PlayerDataFixture {
protected:
    CloudSave() {
        CVN::Cloud::i()->database = database;
        // It follows an import with draws and writes of its own.
        VersionMigrator::i()->SetEnabled(false);
    }

    static void SignIn(const char* key = "ann") { CVN::Cloud::i()->CompleteLogin(key, "play-id"); }

    // Sets the total rather than adding to it: `Earn(2)` after `Earn(1)` leaves 2.
    static void Earn(int gasCaps, bool syncToCloud = true) {
        Save().SetGasCaps(gasCaps);
        PlayerDataManager::i()->SavePlayer(syncToCloud);
    }

    /// Lets the replies arrive, and gives the requests since the last time.
    std::vector<std::string> Settle() {
        // One frame would not do: the reply to a read can bring about a write, whose own reply has
        // to arrive as well.
        RunFrames(3);
        return std::exchange(database->requests, {});
    }

    Json& Remote() { return database->nodes["players/ann"]; }

    // Owned by the test as well as the cloud singleton, so the records outlast a restart of the
    // game.
    std::shared_ptr<MemoryDatabase> database = std::make_shared<MemoryDatabase>();
};

TEST_F(CloudSave, TheRecordWithMorePlayTimeWins) {
    struct Case {
        int localSeconds, cloudSeconds;
        bool cloudWins, sharesUnlocks, imported;
    };
    // The gaps of 100 s and 199 s merge the loser's unlocks into the winner; 200 s, 500 s and a
    // tie do not. In a tie the cloud's copy is taken, but not announced as an import.
    for (const Case& merge : {Case{1500, 1400, false, true, false}, Case{1500, 1000, false, false, false},
                              Case{1000, 1200, true, false, true}, Case{1001, 1200, true, true, true},
                              Case{2000, 2000, true, false, false}}) {
        SCOPED_TRACE(fmt::format("local {} s, cloud {} s", merge.localSeconds, merge.cloudSeconds));
        PlayerSave local;
        local.SetFromDictionary({{"secondsPlayed", merge.localSeconds}, {"gasCaps", 1}, {"unlockedItems", "Hog"}});
        PlayerDataManager::i()->SetAndSavePlayer(local);
        Remote() = {{"secondsPlayed", merge.cloudSeconds}, {"gasCaps", 2}, {"unlockedItems", "Nova"}};
        // Whatever this frame announces goes by before the subscription, so `announced` holds just
        // what the sign-in brings.
        RunFrames(1);
        std::vector<bool> announced;
        const Subscription listening = PlayerDataManager::playerLoadedEvent.Subscribe(
            [&](auto&, bool imported) { announced.push_back(imported); });

        SignIn();
        // A winning local record has to be pushed, while a winning cloud record is already where
        // it belongs.
        EXPECT_THAT(Settle(), testing::Contains("set").Times(merge.cloudWins ? 0 : 1));
        EXPECT_THAT(announced, ElementsAre(merge.imported));
        EXPECT_EQ(Save().GasCaps(), merge.cloudWins ? 2 : 1);
        EXPECT_EQ(Remote()["gasCaps"], Save().GasCaps());
        EXPECT_EQ(Save().HasUnlocked(merge.cloudWins ? "Hog" : "Nova"), merge.sharesUnlocks);
        EXPECT_THAT(std::tuple(Save().Key(), Save().GooglePlayID()), FieldsAre("ann", "play-id"));

        // Loading replaces the save in memory by the one on disk. After the tie this gives 1
        // again, as the cloud's copy was taken without being written to the file.
        PlayerDataManager::i()->LoadPlayer();
        EXPECT_EQ(Save().GasCaps(), merge.imported ? 2 : 1) << "on disk";
    }
}

TEST_F(CloudSave, ANewInstallationCannotReplaceALongTimePlayersRecord) {
    Remote() = {{"secondsPlayed", 90000}, {"gasCaps", 5000}};
    database->reachable = false;
    // This fetch has failed already, but the save learns of it only in the first `Settle`, after
    // `Earn(1)` has been saved.
    SignIn();
    database->reachable = true;
    Earn(1);
    EXPECT_THAT(Settle(), ElementsAre("read")) << "while the first fetch is under way";
    // With no fetch completed, a save asks for the record again instead of pushing. This time the
    // read succeeds, and 90000 s of play beat the new installation.
    Earn(2);
    EXPECT_THAT(Settle(), ElementsAre("read")) << "after it has failed";
    EXPECT_EQ(Save().GasCaps(), 5000);
    EXPECT_EQ(Remote()["gasCaps"], 5000);
}

TEST_F(CloudSave, AnImportedRecordSkipsTheOnboarding) {
    // The fixture switches the migrator off, but its work after an import is what this test looks
    // at.
    VersionMigrator::i()->SetEnabled(true);
    Remote() = {{"secondsPlayed", 90000}, {"gasCaps", 5000}};
    SignIn();
    Settle();
    EXPECT_TRUE(TutorialState::i().IsCompleted());
    EXPECT_TRUE(PlayerDataManager::i()->HasMultiRunChallenge());
    EXPECT_FALSE(
        PlayerDataManager::i()->GetActiveChallengePath(PlayerDataManager::GetTutorialPath().challengePathName));
    EXPECT_EQ(Remote()["gasCaps"], 5000);
}

TEST_F(CloudSave, OnlyChangesAreSentUnlessTheCloudMissedSome) {
    const auto whole = ElementsAre("set"), changes = ElementsAre("update gasCaps lastUpdateTimeUTC secondsPlayed");
    SignIn();
    EXPECT_THAT(Settle(), ElementsAre("read", "set"));
    Earn(1);
    EXPECT_TRUE(PlayerDataManager::i()->SavingPlayer());
    // The first save after the sign-in still goes whole; partial updates start with the one after
    // it.
    EXPECT_THAT(Settle(), whole);
    EXPECT_FALSE(PlayerDataManager::i()->SavingPlayer());
    Earn(2);
    PlayerDataManager::i()->SavePlayer(true);
    EXPECT_THAT(Settle(), changes);

    // Saved on disk alone, so the cloud lacks this change and a partial update would no longer
    // bring it level.
    Earn(3, false);
    Earn(4);
    EXPECT_THAT(Settle(), whole) << "after a skipped push";

    database->reachable = false;
    Earn(5);
    // The failing push is still a partial one, since the failure is known only once its reply has
    // arrived.
    EXPECT_THAT(Settle(), changes);
    database->reachable = true;
    Earn(6);
    EXPECT_THAT(Settle(), whole) << "after a failed push";
}

TEST_F(CloudSave, AWriteSentBeforeAnEarlierOneIsAnsweredCarriesItsKeysAndTheSavesOfAFrameMakeOneWrite) {
    SignIn();
    Settle();
    // Gets the whole write that follows a sign-in out of the way, so that the next ones are
    // updates.
    Earn(1);
    Settle();
    Earn(2);
    Save().SetKeys(3);
    PlayerDataManager::i()->SavePlayer(true);
    // Keys stand in the order in which they were first changed: `Earn` and its save bring the
    // first three, `SetKeys` the last.
    EXPECT_THAT(Settle(), ElementsAre("update gasCaps lastUpdateTimeUTC secondsPlayed keys"));

    database->holdAnswers = true;
    database->reachable = false;
    Earn(3);
    Settle();
    database->reachable = true;
    Save().SetKeys(4);
    PlayerDataManager::i()->SavePlayer(true);
    // `gasCaps` comes last because it is carried over from the update that is still unanswered;
    // the new changes go first.
    EXPECT_THAT(Settle(), ElementsAre("update keys lastUpdateTimeUTC secondsPlayed gasCaps"));
    // The first of the two failed, which the second has made good: the cloud holds both changes.
    database->holdAnswers = false;
    // The failure is answered before the success, and the success does not cancel the whole write
    // that a failure calls for.
    database->Release();
    Settle();
    EXPECT_EQ(Remote()["gasCaps"], 3);
    EXPECT_EQ(Remote()["keys"], 4);
    Earn(5);
    EXPECT_THAT(Settle(), ElementsAre("set")) << "after the failure";
}

TEST_F(CloudSave, AChangeSavedInTheSecondOfTheLastWriteCountsAheadOfItAndPlaysTheSecondOff) {
    SignIn();
    Settle();
    Earn(1);
    Settle();
    const int sent = Remote()["secondsPlayed"];
    database->reachable = false;
    Earn(2);
    Settle();
    // The next launch would tie with the cloud's copy, which lacks the change, and take that.
    EXPECT_EQ(Save().SecondsPlayed(), sent + 1);
    database->reachable = true;
    Restart();
    // The constructor's two settings are made again for the restarted game, before it signs in.
    CVN::Cloud::i()->database = database;
    VersionMigrator::i()->SetEnabled(false);
    SignIn();
    // The local record is one second ahead of the cloud's, so it wins the merge and is pushed.
    EXPECT_THAT(Settle(), ElementsAre("read", "set"));
    EXPECT_EQ(Save().GasCaps(), 2);
    EXPECT_EQ(Remote()["gasCaps"], 2);

    Earn(3);
    EXPECT_EQ(Save().SecondsPlayed(), sent + 2);
    // Half of the second counted ahead is played off by the next change, and the other half by the one after.
    RunFor(0.5f);
    Save().SetKeys(1);
    RunFor(2.25f);
    Save().SetKeys(2);
    // Of the 2.75 s played, the first whole second pays for the one counted ahead. The 1.75 s left
    // count as one, so `sent + 2` becomes `sent + 3`; without the pay-off it would be `sent + 4`.
    EXPECT_EQ(Save().SecondsPlayed(), sent + 3) << "the second counted ahead is played off before any other counts";
}

TEST_F(CloudSave, SwitchedOffItStaysSilentAndSwitchedOnItFetchesFirst) {
    SettingsManager::i()->SetCloudSave(false);
    SignIn();
    Earn(1);
    EXPECT_THAT(Settle(), IsEmpty());
    SettingsManager::i()->SetCloudSave(true);
    Earn(2);
    // The fetch skipped at the sign-in is made up for before anything is written, since the cloud
    // might hold a record with more play time.
    EXPECT_THAT(Settle(), ElementsAre("read", "set"));
}

TEST_F(CloudSave, AReplyForThePreviousPlayerIsDropped) {
    Remote() = {{"secondsPlayed", 90000}, {"gasCaps", 5000}};
    SignIn("ann");
    // No frame runs between the two sign-ins, so Ann's reply is still queued when Bob becomes the
    // player. Taken for his, it would give him her 5000.
    SignIn("bob");
    Settle();
    EXPECT_EQ(Save().GasCaps(), 0);
    EXPECT_EQ(database->nodes["players/bob"]["gasCaps"], 0);
}

}  // namespace
}  // namespace velo
