/*
 * Runs the whole game with its online services, either the embedded backend or a loopback server
 * that misbehaves on purpose. Each test chooses the backend in the options, starts the game and
 * drives it with script lines and timed runs. Ending the driver closes the game, which lets a test
 * start it again on the same data directory, with files removed or written in between. Most tests
 * close by checking that no errors were logged, so a bad answer from the server has to be handled
 * quietly.
 */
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
        // Asks whether the singleton exists first, since the wait may begin before the game has
        // made it.
        return RunUntil([] { return Cloud::Exists() && Cloud::i()->LoggedIn(); }, 5);
    }
};

TEST_F(OnlineGame, APlayerWhoseSaveAndPreferencesWereLostGetsTheirProgressBack) {
    Start("Title");
    ASSERT_TRUE(SignedIn());
    CurrencyManager::i()->SetGasCaps(1234);
    PlayerDataManager::i()->SavePlayer(true);
    // Gives the push time to reach the server before the game is closed.
    RunFor(1);
    driver.reset();

    // `remove` returns false if there was no such file, so these two lines also prove that the
    // game had written both.
    ASSERT_TRUE(std::filesystem::remove(data.Location() / "Player.bsf"));
    ASSERT_TRUE(std::filesystem::remove(data.Location() / "preferences.json"));
    Start("Title");
    ASSERT_TRUE(SignedIn());
    // Both local files are gone, so the 1234 can come only from the record on the server.
    EXPECT_TRUE(RunUntil([] { return CurrencyManager::i()->GasCaps() == 1234; }, 5));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(OnlineGame, RacesTheDownloadedGhostOfAnotherPlayer) {
    Start("Title");
    ASSERT_TRUE(SignedIn());

    // A new server has the shipped ghosts of other players to offer.
    PlayerChallengeInfoManager::i()->GetNewVersusPlayer(true);
    ASSERT_TRUE(RunUntil([] { return PlayerChallengeInfoManager::i()->GetNextPlayerChallenge() != nullptr; }, 5));
    const auto opponent = PlayerChallengeInfoManager::i()->GetNextPlayerChallenge();
    EXPECT_NE(opponent->playerId, Cloud::i()->PlayerSignature());
    // The ghost is requested ahead of the race, while the game is still on the title.
    GhostReplayInfoManager::i()->DownloadGhostReplay(opponent, SavedLevelManager::MatchArchive());

    Do("skip-onboarding");
    GameSetup& setup = GameSetup::i();
    setup.ClearGoals();
    // Mode and opponent have to be in place before the scene is loaded, as the race is set up from
    // them.
    setup.GameType = GameType::PvP;
    setup.playerChallenge = opponent;
    World::Current().LoadSceneNow("Game");
    Do("until riding 30");
    // Compares the object itself, so a ghost loaded for another challenge would not pass.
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
    // Both cases name version 211, once as text and once as a number. In the second the notice
    // takes the place of the update offer, its message is the text looked for, and the button's
    // "Look" is shown in capitals.
    for (const Case& test :
         {Case{R"({"CurrentGameVersion": "211"})", "Zoom over and get the latest update", "UPDATE", true},
          Case{R"({"CurrentGameVersion": 211, "TitleNotificationHeader": "News",
                                      "TitleNotificationMessage": "A new road", "TitleNotificationButton": "Look",
                                      "TitleNotificationButtonAction": "1"})",
               "A new road", "LOOK", false}}) {
        SCOPED_TRACE(test.header);
        // Written before the start, so that the embedded backend has it when the title asks for
        // the configuration.
        std::filesystem::create_directories(data.Location() / "services");
        WriteFileAtomically(data.Location() / "services" / "remote-config.json", test.config);
        Start("Title");
        Do(fmt::format("until text \"{}\" 20\nwait 1\ntap text {}\nuntil gone \"{}\" 2", test.header, test.button,
                       test.header));
        // The update button opens an address outside the game; the notice's button just closes the
        // notice.
        EXPECT_EQ(driver->Opened().has_value(), test.opensStore);
        driver.reset();
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(OnlineGame, StaysResponsiveAndOfflineWhenTheServerAnswersRubbishOrNothing) {
    // In turn: a success whose body cannot be parsed, no answer at all, and an error status with a
    // body that can be parsed.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>(LoopbackServer::Reply(200, "\x01rubbish{")), std::optional<std::string>(),
          std::optional<std::string>(LoopbackServer::Reply(500, "[]"))}) {
        SCOPED_TRACE(answer.value_or("hangs"));
        LoopbackServer server([answer](const std::string&) { return answer; });
        options.game.backend = Options::Backend::Remote;
        options.game.backendUrl = server.Url();
        Start("Title");
        Do("until targets has Quit 20");
        // Longer than the 15 s after which a sign-in gives up, so the hanging server has run into
        // its time-out as well.
        RunFor(20);
        EXPECT_EQ(Cloud::i()->ConnectionStatus(), CVN::CloudStatus::Offline);
        EXPECT_FALSE(Cloud::i()->LoggedIn());
        driver.reset();
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(OnlineGame, OpeningTheMapSignsInToTheBackendAgainAfterASignInTimedOut) {
    LoopbackServer server([](const std::string& request) -> std::optional<std::string> {
        // The space after the path keeps longer paths that begin with the same text from matching.
        // The sign-in is left hanging.
        if (velo::Contains(request, "POST /signIn ")) return std::nullopt;
        return LoopbackServer::Reply(request.starts_with("GET /remoteConfig") ? 200 : 404, "{}");
    });
    const auto signIns = [&server] {
        return std::ranges::count_if(server.Requests(),
                                     [](const std::string& request) { return request.starts_with("POST /signIn "); });
    };
    options.game.backend = Options::Backend::Remote;
    options.game.backendUrl = server.Url();
    Start();
    Do("skip-onboarding\nuntil text \"CLICK OR TAP\"\nwait 1");
    EXPECT_EQ(signIns(), 1);
    // The first sign-in gives up after 15 s.
    RunFor(16);
    EXPECT_FALSE(Cloud::i()->LoggingIn());
    // The time-out by itself starts no second attempt; the count rises only once the map has been
    // opened.
    EXPECT_EQ(signIns(), 1);
    Do("tap 0.5 0.2\nuntil targets has NewGame 15\nwait 1\ntap object NewGame\nuntil mapPins != null 10\nwait 1");
    EXPECT_EQ(signIns(), 2);
    // The second sign-in is still unanswered here, so the game also has to close quietly with a
    // request under way.
    driver.reset();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace velo
