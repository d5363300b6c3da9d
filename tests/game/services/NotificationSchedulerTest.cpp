/*
 * Checks which notifications the game plans, for whom and for what time. StartOptedIn starts the
 * game twice, because the choice made in the first start takes effect in the second.
 * RunWithProgress sets the multi-run goal's progress and then plays a run to its end, after which
 * the tests inspect the planned list. Fire dates are measured against the next challenge reset
 * instead of the clock, so the tests do not depend on the hour they run at.
 */
#include <set>

#include "game/persistence/PlayerDataManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/services/PushRewardManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using testing::HasSubstr;

class NotificationScheduler : public GameFixture {
protected:
    void StartOptedIn() {
        Start("Title");
        PushRewardManager::SetScheduleNotifications(true);
        // Once more, now that the settings say so.
        Start("Title");
        Do("skip-onboarding\nwait 0.1");
    }
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& planned : PushRewardManager::i()->PlannedNotifications()) titles.push_back(planned.title);
        return titles;
    }
    /// A run that ends at once, with the multi-run goal at `progress`.
    void RunWithProgress(int progress) {
        // Needs a current multi-run goal, which is dereferenced here. Progress is set before the
        // ride so that the end of the run finds it.
        PlayerDataManager::i()->SetMultiRunChallengeProgress(ChallengeManager::i()->CurrentMultiRunChallenge()->key,
                                                             progress);
        Do("ride Arcade 1000\nuntil riding 60\nautopilot crash\nuntil text \"RIDE AGAIN\" 90\nautopilot off");
    }
};

TEST_F(NotificationScheduler, PlansTheNextDailyChallengesAtStartUpOnlyForAPlayerWhoOptedIn) {
    Start("Title");
    // Even a whole run, played to its end, must leave the plan empty without the opt-in.
    Do("skip-onboarding\nride Arcade 1000\nuntil riding 60\nautopilot crash\nuntil text \"RIDE AGAIN\" 90");
    EXPECT_THAT(PushRewardManager::i()->PlannedNotifications(), testing::IsEmpty());

    StartOptedIn();
    const auto& planned = PushRewardManager::i()->PlannedNotifications();
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].title, "New Daily Challenges");
    EXPECT_EQ(planned[0].body, "All new challenges are now available!");
    // Positive when the notice comes after the reset. The accepted span is 5 to 14 minutes.
    const double minutesAfterReset =
        planned[0].fireDate.SecondsSince(ChallengeManager::GetNextChallengesResetTime()) / 60;
    EXPECT_GE(minutesAfterReset, 5);
    EXPECT_LE(minutesAfterReset, 14);
}

TEST_F(NotificationScheduler, DrawsTheDailyReminderFromTheSeedOfTheGame) {
    // The seed goes into the options before the game starts, since the draw is made at start-up.
    // An empty plan gives -1, which lies outside the accepted 5 to 14 minutes.
    const auto minutesAfterReset = [this](uint64_t seed) {
        options.seed = seed;
        StartOptedIn();
        const auto& planned = PushRewardManager::i()->PlannedNotifications();
        return planned.empty() ? -1.0
                               : planned[0].fireDate.SecondsSince(ChallengeManager::GetNextChallengesResetTime()) / 60;
    };
    // Repeated starts with seed 3 must agree exactly, so the draw may not depend on anything left
    // by an earlier start.
    const double first = minutesAfterReset(3);
    EXPECT_EQ(minutesAfterReset(3), first);
    EXPECT_EQ(minutesAfterReset(3), first);
    std::set<double> drawn;
    // Two different results among the eight seeds are enough, as separate seeds may draw the same
    // minute.
    for (uint64_t seed = 1; seed <= 8; ++seed) drawn.insert(minutesAfterReset(seed));
    EXPECT_GT(drawn.size(), 1u) << "the seed changes the draw";
}

TEST_F(NotificationScheduler, RemindsOnceOfAMultiRunGoalThreeQuartersDone) {
    StartOptedIn();
    // The first run of a career draws the goal, and the second rides towards it.
    for (int run = 0; run < 2; ++run)
        Do("ride Arcade 1000\nuntil riding 60\nautopilot crash\nuntil text \"RIDE AGAIN\" 90\nautopilot off");
    ASSERT_TRUE(ChallengeManager::i()->CurrentMultiRunChallenge());
    const ChallengeInfo& goal = *ChallengeManager::i()->CurrentMultiRunChallenge();
    // Integer division rounds down: a goal of 10 gives 30 / 4 = 7, and the runs below would then
    // be given 5, 7 and 8.
    const int threshold = goal.score * 3 / 4;
    RunWithProgress(threshold - 2);
    EXPECT_THAT(Titles(), testing::Not(testing::Contains(HasSubstr("Is About To Expire")))) << goal.key;
    RunWithProgress(threshold);
    RunWithProgress(threshold + 1);
    const auto expiring = std::ranges::count_if(
        Titles(), [](const std::string& title) { return title.ends_with(" Is About To Expire"); });
    // Two runs were given progress at or past the threshold, yet the reminder is planned once.
    EXPECT_EQ(expiring, 1);
    // Looks in the scheduler's own list, as Titles copies the titles alone and the body and date
    // are needed too.
    const auto& reminder = *std::ranges::find_if(PushRewardManager::i()->PlannedNotifications(), [](const auto& p) {
        return p.title.ends_with(" Is About To Expire");
    });
    EXPECT_THAT(reminder.body, testing::StartsWith("Time is running out to complete the "));
    EXPECT_THAT(reminder.body, HasSubstr(" challenge. Only "));
    EXPECT_THAT(reminder.body, testing::EndsWith(" to go!"));
    // The reminder fires exactly one hour before the reset.
    EXPECT_EQ(ChallengeManager::GetNextChallengesResetTime().SecondsSince(reminder.fireDate), 3600);
}

}  // namespace
}  // namespace velo
