#include "game/persistence/Cloud.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/store/CurrencyManager.h"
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
