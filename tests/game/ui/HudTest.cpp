/*
 * Rides short runs in the game scene and reads what the score display and the speedometer show.
 * Events are mostly given straight to the managers, such as points, boosts or a power-up, so that
 * no test depends on how the ride goes. SetUp only opens the game, and each test starts its own
 * ride, after which the displays are read.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/persistence/SettingsManager.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/store/BoostManager.h"
#include "game/ui/GameUI.h"
#include "game/ui/ScoreUI.h"
#include "game/ui/SpeedometerUI.h"
#include "game/world/PowerUpManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class Hud : public GameFixture {
protected:
    void SetUp() override {
        Start("Game");
        Do("skip-onboarding");
    }

    void Ride(const std::string& run) { Do("ride " + run + "\nuntil riding"); }
    // Returns only once the pause screen has gone, so that the checks after it read the resumed
    // ride.
    void PauseAndResume() { Do("key press Escape\nuntil targets has Resume 1\ntap text RESUME\nuntil gone PAUSED 1"); }

    // Looked up at each call, so a check after another ride reads the display that GameUI holds
    // then.
    static ScoreUI& Score() { return *GameUI::i()->scoreUI; }
    static SpeedometerUI& Dial() { return *GameUI::i()->speedometer; }
};

TEST_F(Hud, ShowsTheRidersPointsSpeedAndTanks) {
    Ride("Arcade 1001");
    Do("autopilot safe");
    ScoreManager::i()->DirectScore(*GameState::i().Player, 1500);
    EXPECT_EQ(Score().pointsText->Text(), "1,500");
    BoostManager::i()->GiveBoosts(3, true);
    RunFor(3);
    EXPECT_NEAR(std::stof(Dial().speedText->Text()), GameState::i().Player->VisibleSpeed(), 5);
    EXPECT_EQ(Dial().boostTanksText->Text(), std::to_string(BoostManager::i()->Boosts()));
    // After three seconds the points must be back at their normal size.
    EXPECT_EQ(Score().pointsText->Owner().LocalScale(), kOne);
}

TEST_F(Hud, TheTankCountFollowsTheReserve) {
    Ride("Arcade 1001");
    // Tops the reserve up to exactly 1200 whatever it held: with 5 boosts it gives 1195.
    BoostManager::i()->GiveBoosts(1200 - BoostManager::i()->Boosts(), true);
    Do("until text 1,200 0.1");
}

TEST_F(Hud, AChallengesProgressOutlastsAPause) {
    Ride("Challenge 1000 CloseCalls-10");
    ChallengeManager::i()->SetChallenge(GameSetup::i().challenge);
    ChallengeManager::i()->LogEvent("CLOSE_CALLS", 3, true);
    Do("expect texts has 3/10");
    PauseAndResume();
    Do("expect texts has 3/10");
}

TEST_F(Hud, AMultipliersBadgeOutlastsAPauseAndFadesAtItsEnd) {
    Ride("Arcade 1001");
    PowerUpManager::i()->Engage(PowerUpType::Multiplier3X);
    PauseAndResume();
    Do("expect texts has 3x");
    EXPECT_EQ(Score().powerUpImage->Sprite(), Score().powerUp3XSprite);

    PowerUpManager::i()->EndPowerUp(PowerUpType::Multiplier3X);
    RunFor(1);
    EXPECT_EQ(Score().pointsText->color, kWhite);
    // One second after its end the badge is half faded, so it must be gone within about another
    // second.
    EXPECT_NEAR(Score().multiplierGroup->Alpha(), 0.5f, 0.05f);
    Do("until gone 3x 1.1");
}

TEST_F(Hud, TheTanksReturnAfterATutorial) {
    Ride("Arcade 1001");
    // The game type is changed under a running ride, which lets Show be tried for both types
    // without playing the tutorial.
    GameState::i().GameType = GameType::Tutorial;
    Dial().Show(true);
    EXPECT_FALSE(Dial().boostTanksText->ActiveAndEnabled());
    // The tanks are also hidden outright here, and the next Show in an arcade game must bring them
    // back.
    Dial().HideBoosts();
    GameState::i().GameType = GameType::Arcade;
    Dial().Show(false);
    EXPECT_TRUE(Dial().boostTanksText->ActiveAndEnabled());
}

TEST_F(Hud, TouchSteeringIsExplainedOnceAndAnEarlyEndLeavesTheHudHidden) {
    SettingsManager::i()->SetAccelerometerInput(false);
    Ride("Arcade 1001");
    Do("expect texts has STEER\nexpect texts lacks MPH");
    // The run ends while the explanation is still up. The speedometer that was to follow it must
    // not appear 2.5 seconds later.
    GameManager::i()->EndGame(EndGameType::Crashed);
    RunFor(2.5f);
    EXPECT_FALSE(Dial().Visible());
    // The explanation has been given once, so this ride goes straight to the speedometer.
    Ride("Arcade 1001");
    Do("expect texts lacks STEER\nexpect texts has MPH");
}

}  // namespace
}  // namespace velo
