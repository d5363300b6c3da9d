/*
 * Tests how ghosts are uploaded, selected and downloaded, against a backend server that the
 * fixture starts on loopback. The game signs in as one player, while a plain HTTP client holds the
 * token of another, so a test can place or read a ghost without the managers under test. Results
 * come through the events of `GhostReplayInfoManager`: a test subscribes, makes its request, and
 * lets `Settle` turn the main queue and the frames until the answer is there. Further cases cover
 * the skill and play counts of versus runs, and names from a server that would lead out of the
 * ghosts' folder.
 */
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "backend/Server.h"
#include "game/persistence/Cloud.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "platform/net/Backend.h"
#include "platform/system/MainQueue.h"
#include "support/LoopbackServer.h"
#include "support/PlayerDataFixture.h"

namespace velo {
namespace {

using namespace testing;
using CVN::Cloud;

/// The game's managers signed in to a real server on loopback, beside another player who talks to it directly.
class GhostServices : public PlayerDataFixture {
protected:
    void SetUp() override {
        // Port 0 asks the system for a free port, and the address is built from what `Start`
        // returns. It must be set before the client is made, which reads it back.
        Backend::SetAddress(fmt::format("http://127.0.0.1:{}", server_.Start("127.0.0.1", 0)));
        client.emplace(Backend::Address());
        Cloud::i()->databaseSettings = DatabaseSettings::FromConfig();
        Cloud::i()->LoginWithGooglePlay("bob", "Bob", "bobs-secret-of-some-length");
        Settle([] { return Cloud::i()->LoggedIn(); });
        ASSERT_TRUE(Cloud::i()->LoggedIn());
        Save().SetKey(Cloud::i()->PlayerSignature());
        // The letter outside ASCII is there for the upload test, which looks at how the name
        // reaches the server.
        Save().SetName("Bjørn");

        const auto signIn =
            client->Post("/signIn", R"({"AuthCode": "anns-secret-of-some-length", "PlayerId": "ann", "Name": "Ann"})",
                         "application/json");
        // The key names the other player in metadata and queries; the token authorizes her
        // requests. Both come from the server's reply, so nothing here depends on how they are
        // made.
        const auto reply = nlohmann::json::parse(signIn->body);
        annKey_ = reply["Key"];
        annAuth_ = {{"Authorization", "Bearer " + reply["Token"].get<std::string>()}};
    }
    void TearDown() override { Backend::SetAddress(""); }

    // Turns the main queue and one frame at a time until `done` holds, for at most 600 rounds. It
    // returns in silence when the rounds run out, so the caller must check the outcome itself.
    // With waits of 50 ms, a condition that never comes true can take about 600 * 0.05 = 30 s.
    void Settle(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            MainQueue::WaitForPending(std::chrono::milliseconds(50));
            RunFrames(1);
        }
    }

    // Uploads in the two steps that the server expects: the metadata first, which is answered with
    // a bucket and a file name, then the bytes, put under that slot. Level 0 and version 60 are
    // also what the upload test asks for when it selects a ghost.
    void AnnUploads(const std::string& bytes) {
        const nlohmann::json meta{{"character", "Hellcat"}, {"motorcycle", "Hog"}, {"skillLevel", 0},
                                  {"environment", "1001"},  {"playerName", "Ann"}, {"playerId", annKey_},
                                  {"score", 4321}};
        const auto slot = nlohmann::json::parse(
            client->Post("/uploadGhostMetadata?version=60", annAuth_, meta.dump(), "application/json")->body);
        const std::string path = "/storage/Ghost%20Replays/60/" + slot["bucket"].get<std::string>() + "/" +
                                 slot["filename"].get<std::string>();
        ASSERT_EQ(client->Put(path, annAuth_, bytes, "application/zip")->status, 200);
    }

    static GhostReplayInfoManager& Ghosts() { return *GhostReplayInfoManager::i(); }
    static PlayerChallengeInfoManager& Opponents() { return *PlayerChallengeInfoManager::i(); }

    // Waits out a fetch that is already under way, so that the second wait is for the one
    // requested here. The frame in between gives the request time to begin before `Fetching` is
    // asked. The result is null when the server has no ghost to offer.
    std::shared_ptr<PlayerChallengeInfo> Select() {
        Settle([] { return !Ghosts().Fetching(); });
        Ghosts().GetNewGhostInfo(Save());
        RunFrames(1);
        Settle([] { return !Ghosts().Fetching(); });
        RunFrames(2);
        return Opponents().GetNextPlayerChallenge();
    }

    // Declared before the client, so it is built first and destroyed after it.
    backend::Server server_{Folders::Data() / "server"};
    std::optional<httplib::Client> client;
    std::string annKey_;
    httplib::Headers annAuth_;
};

TEST_F(GhostServices, RacesAnotherPlayersGhostAndNeverOnesOwn) {
    EXPECT_EQ(Select(), nullptr) << "there is no one else's ghost yet";

    AnnUploads("ann's run");
    const auto opponent = Select();
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->playerName, "Ann");
    EXPECT_EQ(opponent->score, 4321);

    // Declared before the subscription, whose handler writes to it, so it is destroyed later than
    // the subscription.
    std::vector<DownloadResult> results;
    const Subscription heard =
        GhostReplayInfoManager::downloadGhostFinishedEvent.Subscribe([&](DownloadResult r) { results.push_back(r); });
    const Path file = Folders::Data() / "PlayerMatch.zip";
    Ghosts().DownloadGhostReplay(opponent, file);
    EXPECT_TRUE(Ghosts().IsDownloading());
    Settle([] { return !Ghosts().IsDownloading(); });
    // One more frame for the event to reach the handler, since the download may count as over
    // before that.
    RunFrames(1);
    EXPECT_THAT(results, ElementsAre(DownloadResult::Finished));
    EXPECT_EQ(ReadFile(file), "ann's run");
    EXPECT_EQ(Ghosts().CurrentLoadedChallenge(), opponent);
}

TEST_F(GhostServices, UploadsThePlayersRunForOthersAndSaysSoOnlyWhenItIsThere) {
    std::vector<UploadResult> results;
    const Subscription heard =
        GhostReplayInfoManager::uploadGhostFinishedEvent.Subscribe([&](UploadResult r) { results.push_back(r); });
    const Path file = Folders::Data() / "PlayerMatch.zip";
    WriteFileAtomically(file, "bob's run");
    Ghosts().UploadGhost(Save(), 999, "1002", file);
    Settle([&] { return !results.empty(); });
    EXPECT_THAT(results, ElementsAre(UploadResult::Uploaded));

    // Asks as the other player, who has uploaded nothing in this test, so the ghost that comes
    // back is the one the game has just sent.
    const auto ghost = nlohmann::json::parse(
        client->Get("/selectRandomGhost?playerId=" + annKey_ + "&skillLevel=0&version=60", annAuth_)->body);
    EXPECT_EQ(ghost["score"], 999);
    EXPECT_EQ(ghost["environment"], "1002");
    EXPECT_EQ(ghost["playerName"], "Bj?rn") << "names go as ASCII";

    // With the server gone the same call must still report: the handler gets a second result, a
    // failure, instead of nothing.
    server_.Stop();
    Ghosts().UploadGhost(Save(), 1000, "1002", file);
    Settle([&] { return results.size() == 2; });
    EXPECT_THAT(results, ElementsAre(UploadResult::Uploaded, UploadResult::Failed));
}

TEST_F(GhostServices, ADownloadAskedForDuringAnotherFollowsItAndTheLastOneAskedForIsLoaded) {
    std::vector<std::shared_ptr<PlayerChallengeInfo>> shipped;
    for (const std::string name : {"cat", "dan"}) {
        // Places the ghost in the server directly. The game has not selected it, so the challenge
        // is built by hand with the key and bucket that name the file.
        server_.SeedGhost(
            {.playerKey = name, .playerName = name, .fileName = name + ".zip", .bucket = 1, .version = 60},
            name + "'s run");
        auto info = std::make_shared<PlayerChallengeInfo>();
        info->ghostKey = name + ".zip";
        info->bucket = 1;
        shipped.push_back(info);
    }
    std::vector<DownloadResult> results;
    const Subscription heard =
        GhostReplayInfoManager::downloadGhostFinishedEvent.Subscribe([&](DownloadResult r) { results.push_back(r); });
    const Path file = Folders::Data() / "PlayerMatch.zip";
    Ghosts().DownloadGhostReplay(shipped[0], file);
    // Asked for while the first is still running, and into the same file. Both must report
    // `Finished`, and in the order of the requests, or the file would end up with "cat's run".
    Ghosts().DownloadGhostReplay(shipped[1], file);
    Settle([&] { return results.size() == 2; });
    EXPECT_THAT(results, ElementsAre(DownloadResult::Finished, DownloadResult::Finished));
    EXPECT_EQ(ReadFile(file), "dan's run");
    EXPECT_EQ(Ghosts().CurrentLoadedChallenge(), shipped[1]);

    // Its file is there already; and one whose file is overwritten must be fetched again.
    Ghosts().DownloadGhostReplay(shipped[1], file);
    EXPECT_FALSE(Ghosts().IsDownloading());
    Ghosts().ForgetLoadedChallenge();
    Ghosts().DownloadGhostReplay(shipped[1], file);
    EXPECT_TRUE(Ghosts().IsDownloading());
}

TEST_F(GhostServices, AVersusRunCountsItsPlayAndMovesTheSkillWithinItsBounds) {
    struct Case {
        int skill;
        bool won;
        int after;
    };
    // The rows pin a gain of 100 and a loss of 50, held between 0 and 1500: 1480 + 100 = 1580
    // becomes 1500, 0 - 50 becomes 0, and 70 - 50 = 20 stays as it is.
    for (const Case c : {Case{0, false, 0}, Case{0, true, 100}, Case{1480, true, 1500}, Case{1500, false, 1450},
                         Case{70, false, 20}}) {
        EXPECT_EQ(Opponents().ChangeSkillPoints(c.skill, c.won), c.after) << c.skill << (c.won ? " won" : " lost");
    }
    EXPECT_EQ(Opponents().StarsForSkill(0), 0);
    // 99 and 100 stand on either side of the first star's threshold.
    EXPECT_EQ(Opponents().StarsForSkill(99), 0);
    EXPECT_EQ(Opponents().StarsForSkill(100), 1);
    EXPECT_EQ(Opponents().StarsForSkill(1500), 4);

    Opponents().SetNextPlayerChallenge(nullptr);
    EXPECT_FALSE(Opponents().PlayerChallengeIsDirty);
    EXPECT_FALSE(Opponents().HasPlayedToday());
    // A play raises two counts: one for the current opponent, which a new opponent sets back to 0,
    // and one for the session, which goes on.
    Opponents().PlayedGame();
    Opponents().PlayedGame();
    EXPECT_TRUE(Opponents().PlayerChallengeIsDirty);
    EXPECT_EQ(Opponents().CurrentChallengePlays(), 2);
    EXPECT_EQ(Opponents().ChallengeSessionPlays(), 2);
    EXPECT_TRUE(Opponents().HasPlayedToday());
    Opponents().SetNextPlayerChallenge(nullptr);
    EXPECT_EQ(Opponents().CurrentChallengePlays(), 0) << "a new opponent starts afresh";
    EXPECT_EQ(Opponents().ChallengeSessionPlays(), 2);
}

TEST_F(GhostServices, RefusesAGhostWhosePathWouldLeaveItsFolder) {
    // A separator is enough for a refusal even without "..", and so is ".." alone, which names a
    // folder and not a file.
    for (const std::string key : {"../../Player.bsf", "a/b", "..", ""}) {
        EXPECT_FALSE(SafeStorageName(key)) << key;
    }
    auto sly = std::make_shared<PlayerChallengeInfo>();
    sly->ghostKey = "../../records";
    sly->bucket = 0;
    std::vector<DownloadResult> results;
    const Subscription heard =
        GhostReplayInfoManager::downloadGhostFinishedEvent.Subscribe([&](DownloadResult r) { results.push_back(r); });
    Ghosts().DownloadGhostReplay(sly, Folders::Data() / "PlayerMatch.zip");
    // Two frames are enough because the refusal needs no answer from the server.
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(DownloadResult::Failed));
    EXPECT_FALSE(std::filesystem::exists(Folders::Data() / "PlayerMatch.zip"));
    EXPECT_THAT(log.Lines(), Contains(R"(REPLAY: the ghost key "../../records" is refused: it names no file of ours)"));

    const nlohmann::json offer{{"key", "../../Player.bsf"}, {"playerName", "Sly"}, {"playerId", "sly"},
                               {"character", "Hellcat"},    {"motorcycle", "Hog"}, {"bucket", 0},
                               {"ghostFilePresent", 1},     {"score", 10}};
    // The reply has status 200 and the other fields filled in, so the key is what makes it null.
    EXPECT_EQ(GhostReplayInfoManager::ReadGhostInfo(HttpReply{.status = 200, .body = offer.dump()}, "bob"), nullptr);
    EXPECT_THAT(log.Lines(),
                Contains(HasSubstr(R"(REPLAY: the server's ghost "../../Player.bsf" in bucket 0 is refused)")));
}

TEST_F(GhostServices, RefusesAndLogsAnUploadSlotOutsideTheGhostsFolder) {
    // Agrees to the upload and answers any other request with a slot whose file name climbs out of
    // the folder. It would answer a PUT as well, so the test looks through the recorded requests
    // to see that none was sent.
    LoopbackServer sly([](const std::string& request) -> std::optional<std::string> {
        if (request.starts_with("GET /shouldClientUploadGhost"))
            return LoopbackServer::Reply(200, R"({"shouldUpload": true})");
        return LoopbackServer::Reply(200, R"({"filename": "../../Player.bsf", "bucket": "0"})");
    });
    Backend::SetAddress(sly.Url());
    // Read again, as in `SetUp`, after the address has changed.
    Cloud::i()->databaseSettings = DatabaseSettings::FromConfig();
    std::vector<UploadResult> results;
    const Subscription heard =
        GhostReplayInfoManager::uploadGhostFinishedEvent.Subscribe([&](UploadResult r) { results.push_back(r); });
    ASSERT_TRUE(WriteFileAtomically(Folders::Data() / "PlayerMatch.zip", "a run"));
    Ghosts().UploadGhost(Save(), 100, "1001", Folders::Data() / "PlayerMatch.zip", Cloud::i()->Token());
    Settle([&results] { return !results.empty(); });
    EXPECT_THAT(results, ElementsAre(UploadResult::Failed));
    EXPECT_THAT(sly.Requests(), Each(Not(StartsWith("PUT"))));
    EXPECT_THAT(log.Lines(),
                Contains(HasSubstr(R"(REPLAY: the server's upload slot "../../Player.bsf" in bucket "0" is refused)")));
}

}  // namespace
}  // namespace velo
