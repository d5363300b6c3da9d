#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/replay/SavedLevelManager.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "game/store/CurrencyManager.h"
#include "platform/net/Backend.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"

namespace velo {
namespace {

using namespace testing;
using CVN::Cloud;

/// The whole game with its online services.
class OnlineGame : public GameFixture {
protected:
    OnlineGame() { options.game.backend = Options::Backend::Embedded; }

    bool SignedIn() {
        return RunUntil([] { return Cloud::Exists() && Cloud::i()->LoggedIn(); }, 5);
    }
};

TEST_F(OnlineGame, APlayerWhoseSaveAndPreferencesWereLostGetsTheirProgressBack) {
    Start("Title");
    ASSERT_TRUE(SignedIn());
    CurrencyManager::i()->SetGasCaps(1234);
    PlayerDataManager::i()->SavePlayer(true);
    RunFor(1);
    driver.reset();

    ASSERT_TRUE(std::filesystem::remove(data.Location() / "Player.bsf"));
    ASSERT_TRUE(std::filesystem::remove(data.Location() / "preferences.json"));
    Start("Title");
    ASSERT_TRUE(SignedIn());
    EXPECT_TRUE(RunUntil([] { return CurrencyManager::i()->GasCaps() == 1234; }, 5));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(OnlineGame, RacesTheDownloadedGhostOfAnotherPlayer) {
    Start("Title");
    ASSERT_TRUE(SignedIn());

    // Another player, on the same server, offers a run.
    httplib::Client other(Backend::Address());
    const auto reply = nlohmann::json::parse(
        other
            .Post("/signIn", R"({"AuthCode": "anns-secret-of-some-length", "PlayerId": "ann", "Name": "Ann"})",
                  "application/json")
            ->body);
    const httplib::Headers ann{{"Authorization", "Bearer " + reply["Token"].get<std::string>()}};
    const nlohmann::json meta{{"character", "SpeedJunkie:SpeedJunkieRacer,HelmetFullFace"},
                              {"motorcycle", "Patriot:PatriotPaintRed,PatriotWheelsStock,PatriotEngineStock"},
                              {"skillLevel", 0},
                              {"environment", "1001"},
                              {"playerName", "Ann"},
                              {"playerId", reply["Key"]},
                              {"score", 500}};
    const auto slot = nlohmann::json::parse(
        other.Post("/uploadGhostMetadata?version=60", ann, meta.dump(), "application/json")->body);
    // Packed as the game packs its own runs.
    const Path packed = data.Location() / "offered.zip", run = data.Location() / "offered" / "PlayerMatch.zkr";
    std::filesystem::create_directory(run.parent_path());
    std::filesystem::copy_file(Folders::Program() / "fixtures" / "ghost.zkr", run);
    ASSERT_TRUE(ZipArchiveExtensions::CreateFromFile(packed, run));
    const std::string path = fmt::format("/storage/Ghost%20Replays/60/{}/{}", slot["bucket"].get<std::string>(),
                                         slot["filename"].get<std::string>());
    ASSERT_EQ(other.Put(path, ann, *ReadFile(packed), "application/zip")->status, 200);

    PlayerChallengeInfoManager::i()->GetNewVersusPlayer(true);
    ASSERT_TRUE(RunUntil([] { return PlayerChallengeInfoManager::i()->GetNextPlayerChallenge() != nullptr; }, 5));
    const auto opponent = PlayerChallengeInfoManager::i()->GetNextPlayerChallenge();
    EXPECT_EQ(opponent->playerName, "Ann");
    GhostReplayInfoManager::i()->DownloadGhostReplay(opponent, SavedLevelManager::MatchArchive());

    Do("skip-onboarding");
    GameSetup& setup = GameSetup::i();
    setup.ClearGoals();
    setup.GameType = GameType::PvP;
    setup.playerChallenge = opponent;
    World::Current().LoadSceneNow("Game");
    Do("until riding 30");
    EXPECT_EQ(GhostReplayInfoManager::i()->CurrentLoadedChallenge(), opponent);
    EXPECT_NE(GameState::i().Opponent, nullptr);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(OnlineGame, TheRemoteConfigurationOffersAnUpdateOrANoticeOnTheTitle) {
    struct Case {
        const char* config;
        const char* header;
        const char* button;
        bool opensStore;
    };
    for (const Case& test :
         {Case{R"({"CurrentGameVersion": "211"})", "Zoom over and get the latest update", "UPDATE", true},
          Case{R"({"CurrentGameVersion": 211, "TitleNotificationHeader": "News",
                                      "TitleNotificationMessage": "A new road", "TitleNotificationButton": "Look",
                                      "TitleNotificationButtonAction": "1"})",
               "A new road", "LOOK", false}}) {
        SCOPED_TRACE(test.header);
        std::filesystem::create_directories(data.Location() / "services");
        WriteFileAtomically(data.Location() / "services" / "remote-config.json", test.config);
        Start("Title");
        Do(fmt::format("until text \"{}\" 20\nwait 1\ntap text {}\nuntil gone \"{}\" 2", test.header, test.button,
                       test.header));
        EXPECT_EQ(driver->Opened().has_value(), test.opensStore);
        driver.reset();
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(OnlineGame, StaysResponsiveAndOfflineWhenTheServerAnswersRubbishOrNothing) {
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(LoopbackServer::Reply(200, "\x01rubbish{")), std::optional<std::string>(),
          std::optional<std::string>(LoopbackServer::Reply(500, "[]"))}) {
        SCOPED_TRACE(answer.value_or("hangs"));
        LoopbackServer server([answer](const std::string&) { return answer; });
        options.game.backend = Options::Backend::Remote;
        options.game.backendUrl = server.Url();
        Start("Title");
        Do("until targets has Quit 20");
        RunFor(20);
        EXPECT_EQ(Cloud::i()->ConnectionStatus(), CVN::CloudStatus::Offline);
        EXPECT_FALSE(Cloud::i()->LoggedIn());
        driver.reset();
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velo
