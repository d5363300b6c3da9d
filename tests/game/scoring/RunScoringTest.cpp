/*
 * Rides runs through the fixture and checks what one run hands to the next: the progress of a
 * multi-run goal, a multiplier that must start afresh, and a lifetime total.
 */
#include "game/frame/GameManager.h"
#include "game/frame/GameSetup.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/scoring/ChainManager.h"
#include "game/scoring/ChallengeInfoManager.h"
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
    // One of the catalogue's, as the save's refresh drops a held goal that the catalogue lacks.
    const auto goal = ChallengeInfoManager::i()->GetChallenge("MultiRun-CloseCalls-75");
    ASSERT_TRUE(goal && goal->challengeType == ChallengeType::MultiRun);
    GameManager::i()->EndGame(EndGameType::Crashed);
    // The second field is the progress so far, so the 2 logged in the next run bring 40 to 42. The
    // goal is saved and set between runs, before Space starts the next one.
    PlayerDataManager::i()->GetPlayer().SetChallenges({"MultiRun-CloseCalls-75;40;1:Keys;1"});
    GameSetup::i().multiRunChallenge = goal;
    Do("wait 1\nkey press Space\nuntil riding");
    ChallengeManager::i()->LogEvent(goal->targetType, 2, true);
    GameManager::endGameEvent.Raise(GameType::Arcade, EndGameType::Crashed);
    EXPECT_EQ(PlayerDataManager::i()->GetChallengeMultiRunProgress(goal->key), 42);
}

TEST_F(RunScoring, ABonusThatIsRunningAtTheEndLeavesTheNextRunsMeterWorking) {
    Ride();
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(PowerUpManager::i()->CurrentMultiplier(), 1);
        // Six scores lift the multiplier to 2. The run then ends with it still raised, and the
        // second round must start from 1 again.
        for (int call = 0; call < 6; ++call) ScoreManager::i()->Score(Rider(), 1);
        EXPECT_EQ(PowerUpManager::i()->CurrentMultiplier(), 2) << run;
        RideAgain();
    }
}

TEST_F(RunScoring, LifetimeCostsStopAtTheLargestNumber) {
    Start("Game");
    // The two bills come to 4,000,000,000, which an int can't hold, so the total stays at its
    // maximum of 2,147,483,647.
    for (int bill = 0; bill < 2; ++bill) StatsManager::i()->AddMedicalCosts(2'000'000'000);
    EXPECT_EQ(StatsManager::i()->TotalMedicalCosts(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace velo
