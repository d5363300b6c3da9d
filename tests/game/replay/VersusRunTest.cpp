/*
 * Races the game against a ghost that a second account puts on the embedded server, and checks how
 * the opponent looks, what a download leaves on disk and how a bad transfer ends. Offer() uploads
 * an archive over plain HTTP and returns the opponent's record; Race() gives that record to the
 * download and then loads the race scene. SetUp() waits for the game's own login before a test
 * body runs. From there Do() scripts drive the run, and GhostReplayInfoManager tells how the
 * download went.
 */
#include <set>

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "game/frame/GameSetup.h"
#include "game/persistence/Cloud.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "platform/formats/Zip.h"
#include "platform/net/Backend.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

namespace velo {
namespace {

using namespace testing;
using CVN::Cloud;

/// A versus run against a ghost that another player put on the embedded server.
class VersusRun : public GameFixture {
protected:
    // Chosen in the constructor because SetUp() starts the game, and the server has to be settled
    // by then.
    VersusRun() { options.game.backend = Options::Backend::Embedded; }

    void SetUp() override {
        Start("Title");
        ASSERT_TRUE(RunUntil([] { return Cloud::i()->LoggedIn(); }, 5));
        Do("skip-onboarding\ngive 10:GasCaps");
    }

    /// Offers `archive` as Ann's ghost; the opponent that the server would describe.
    std::shared_ptr<PlayerChallengeInfo> Offer(const std::string& archive, const std::string& rider = "Hellcat",
                                               const std::string& bike = "Zipper") {
        // Ann gets a client and a token of her own, so the game stays signed in as its own player
        // while she uploads.
        httplib::Client other(Backend::Address());
        const auto reply = nlohmann::json::parse(
            other
                .Post("/signIn", R"({"AuthCode": "anns-secret-of-some-length", "PlayerId": "ann", "Name": "Ann"})",
                      "application/json")
                ->body);
        const httplib::Headers ann{{"Authorization", "Bearer " + reply["Token"].get<std::string>()}};
        const nlohmann::json meta{
            {"character", rider},  {"motorcycle", bike},       {"skillLevel", 1}, {"environment", "1000"},
            {"playerName", "Ann"}, {"playerId", reply["Key"]}, {"score", 50}};
        // An upload takes two steps: the metadata is answered with a bucket and a file name, and
        // the archive is then put at the path made of both. The 60 in this query is repeated in
        // that path.
        const auto slot = nlohmann::json::parse(
            other.Post("/uploadGhostMetadata?version=60", ann, meta.dump(), "application/json")->body);
        // Repeats what the metadata said, since the race is handed this record directly and does
        // not ask the server for an opponent.
        auto info = std::make_shared<PlayerChallengeInfo>();
        info->playerName = "Ann";
        info->playerId = reply["Key"];
        info->playerCharacterInfo = {rider, bike};
        info->score = 50;
        info->ghostKey = slot["filename"];
        info->bucket = std::stoi(slot["bucket"].get<std::string>());
        const std::string path = fmt::format("/storage/Ghost%20Replays/60/{}/{}", info->bucket, info->ghostKey);
        EXPECT_EQ(other.Put(path, ann, archive, "application/zip")->status, 200);
        return info;
    }

    /// As the map's pin starts it.
    void Race(const std::shared_ptr<PlayerChallengeInfo>& opponent) {
        // The download is started before the scene is loaded, so the scene can open while the
        // archive is still on its way.
        GhostReplayInfoManager::i()->DownloadGhostReplay(opponent, SavedLevelManager::MatchArchive());
        GameSetup& setup = GameSetup::i();
        setup.ClearGoals();
        setup.GameType = GameType::PvP;
        setup.playerChallenge = opponent;
        World::Current().LoadSceneNow("Game");
    }

    /// The names of the data folder's files but those that any launch writes, and the two slots of a downloaded ghost.
    /// The save is written again whenever it changes, in new bytes each time.
    std::set<std::string> Files() {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Location())) {
            const std::string name = std::filesystem::relative(entry.path(), data.Location()).string();
            if (!entry.is_regular_file() || name.starts_with("services") || name == "analytics.jsonl" ||
                name == "preferences.json" || name == "lock" || name.starts_with("PlayerMatch.") ||
                name == "velostrand.log")
                continue;
            files.insert(name);
        }
        return files;
    }
};

/// The rider of that character, wherever it stands.
Ref<Player> RiderOf(std::string_view character) {
    for (const Ref<Player>& rider : World::Current().FindAll<Player>())
        if (rider->PlayerSpawner()->CharacterStr() == character) return rider;
    // An empty reference, which the caller has to test before use.
    return {};
}

TEST_F(VersusRun, TheOpponentWearsTheSameLoadoutInTheRaceAndOnTheEndStage) {
    const auto archive = ReadFile(Folders::Assets() / "Server Ghosts" / "Rookie-Jo.zip");
    ASSERT_TRUE(archive);
    // The name of the character or bike stands before the colon and its parts after it, split at
    // the comma: the second text has to come back as the bike Hog, its paint and its wheels.
    Race(Offer(*archive, "NanaNitro:NanaNitroPearls,HelmetViking", "Hog:HogPaintFlames,HogWheelsDisc"));
    Do("until riding 60");
    // The commands at the foot of the first pass crash the rider and wait for the end stage. The
    // second pass looks the opponent up again there, as it need not be the object seen in the
    // race.
    for (const char* where : {"race", "end stage"}) {
        const Ref<Player> opponent = RiderOf("NanaNitro");
        ASSERT_TRUE(opponent) << where;
        const PlayerSpawner& look = *opponent->PlayerSpawner();
        EXPECT_EQ(look.OutfitStr(), "NanaNitroPearls") << where;
        EXPECT_EQ(look.HelmetStr(), "HelmetViking") << where;
        EXPECT_EQ(look.MotorcycleStr(), "Hog") << where;
        EXPECT_EQ(look.PaintJobStr(), "HogPaintFlames") << where;
        EXPECT_EQ(look.WheelsStr(), "HogWheelsDisc") << where;
        Do("autopilot crash\nuntil state == EndGame 200\nuntil text \"YOU \" 40");
    }
}

TEST_F(VersusRun, AHostileGhostArchiveLeavesTheDataFolderAsItWasAndTheRunGoesBackToTheMap) {
    // One byte over the largest size allowed, so it breaks the limit by as little as possible.
    const Zip::Entry bomb{"PlayerMatch.zkr", std::string(SavedLevel::kMaxFileBytes + 1, 0)};
    const std::vector<Zip::Entry> hostile[] = {
        {{"Player.bsf", "not a save"}}, {{"../escaped.txt", "x"}}, {bomb}, {}, {{"PlayerMatch.zkr", "rubbish"}}};
    for (const std::vector<Zip::Entry>& entries : hostile) {
        SCOPED_TRACE(entries.empty() ? "nothing" : entries[0].name);
        // Taken anew for each archive, so that a file left behind is put down to the archive that
        // left it.
        const auto before = Files();
        Race(Offer(Zip::Pack(entries)));
        Do("until scene Title 30");
        EXPECT_EQ(Files(), before);
        // Files() looks only inside the data folder, so the entry that climbs out with "../" needs
        // a check one level up.
        EXPECT_FALSE(FileExists(data.Location().parent_path() / "escaped.txt"));
        // Files() compares names alone, so the save's content is checked here by its first two
        // bytes. The length of 2 is needed: the literal begins with a zero byte and would
        // otherwise make an empty string, with which any text starts. A missing save reads as
        // empty and fails.
        EXPECT_TRUE(ReadFile(data.Location() / "Player.bsf").value_or("").starts_with(std::string("\0\x1", 2)));
        EXPECT_EQ(GhostReplayInfoManager::i()->CurrentLoadedChallenge() != nullptr, true) << "it came, but is no use";
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(VersusRun, AStorageThatIsKilledInTheTransferFailsTheRunAndOneThatHangsLeavesAWayOut) {
    // Half a file, then the connection closes.
    LoopbackServer killed([](const std::string&) {
        return std::optional<std::string>("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nPK\x03\x04 and then");
    });
    // Offer() still uploads to the backend's own address; this diverts the game's download alone,
    // and has to be set before Race() starts it.
    Cloud::i()->databaseSettings.storageURL = killed.Url();
    Race(Offer(Zip::Pack({{"PlayerMatch.zkr", "never used"}})));
    Do("until scene Title 30");
    EXPECT_EQ(GhostReplayInfoManager::i()->DResult(), DownloadResult::Failed);
    EXPECT_EQ(GhostReplayInfoManager::i()->CurrentLoadedChallenge(), nullptr);
    // No partial file may stay where a finished archive would be looked for.
    EXPECT_FALSE(FileExists(SavedLevelManager::MatchArchive()));

    // No value means no reply, so the request stays open and the progress stands at 0%.
    LoopbackServer hanging([](const std::string&) { return std::nullopt; });
    Cloud::i()->databaseSettings.storageURL = hanging.Url();
    Race(Offer(Zip::Pack({{"PlayerMatch.zkr", "never sent"}})));
    Do("until text \"LOADING...(0%)\" 10");
    EXPECT_TRUE(GhostReplayInfoManager::i()->IsDownloading());
    Do("tap text \"QUIT\"\nuntil scene Title 10");
    EXPECT_TRUE(GhostReplayInfoManager::i()->IsDownloading()) << "the download goes on";
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velo
