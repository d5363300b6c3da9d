#include "game/frame/GameManager.h"
#include "game/frame/GameSetup.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/scoring/ChainManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/scoring/StatsManager.h"
#include "game/world/PowerUpManager.h"
#include "support/RideFixture.h"

namespace velo {
namespace {

class RunScoring : public RideFixture {
protected:
    void RideAgain() {
        GameManager::i()->EndGame(EndGameType::Crashed);
        Do("until text \"RIDE AGAIN\"\nkey press Space\nuntil riding");
    }
};

TEST_F(RunScoring, AMultiRunGoalCarriesOnFromItsSavedProgress) {
    Ride();
    auto goal = std::make_shared<ChallengeInfo>();
    goal->key = "ManyTricks";
    goal->challengeType = ChallengeType::MultiRun;
    goal->targetType = "TRICK";
    goal->score = 100;
    // The end of a run drops held goals that the catalogue lacks, so this one is handed over after it.
    GameManager::i()->EndGame(EndGameType::Crashed);
    PlayerDataManager::i()->GetPlayer().SetChallenges({"ManyTricks;40;1:Keys;1"});
    GameSetup::i().multiRunChallenge = goal;
    Do("wait 1\nkey press Space\nuntil riding");
    ChallengeManager::i()->LogEvent("TRICK", 2, true);
    GameManager::endGameEvent.Raise(GameType::Arcade, EndGameType::Crashed);
    EXPECT_EQ(PlayerDataManager::i()->GetChallengeMultiRunProgress(goal->key), 42);
}

TEST_F(RunScoring, ABonusThatIsRunningAtTheEndLeavesTheNextRunsMeterWorking) {
    Ride();
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(PowerUpManager::i()->CurrentMultiplier(), 1);
        for (int call = 0; call < 6; ++call) ScoreManager::i()->Score(Rider(), 1);
        EXPECT_EQ(PowerUpManager::i()->CurrentMultiplier(), 2) << run;
        RideAgain();
    }
}

TEST_F(RunScoring, LifetimeCostsStopAtTheLargestNumber) {
    Start("Game");
    for (int bill = 0; bill < 2; ++bill) StatsManager::i()->AddMedicalCosts(2'000'000'000);
    EXPECT_EQ(StatsManager::i()->TotalMedicalCosts(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace velo
