/*
 * Checks when the game asks for feedback, at the title and at the end of a run. Both questions
 * share one play count and one asked flag in the preferences, so an answer of true from either
 * silences both. Set writes the two values before the calls, and Count and Asked read back what
 * the calls changed.
 */
#include "game/persistence/PlayerDataManager.h"
#include "game/services/ReviewPrompt.h"
#include "platform/system/Preferences.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class ReviewPromptTest : public GameFixture {
protected:
    void SetUp() override { Start("Title"); }
    static void Set(int count, int asked) {
        Preferences::Current().SetInt("AskedForFeedback-Playcount", count);
        Preferences::Current().SetInt("AskedForFeedback", asked);
    }
    static int Count() { return Preferences::Current().GetInt("AskedForFeedback-Playcount"); }
    static int Asked() { return Preferences::Current().GetInt("AskedForFeedback"); }
};

TEST_F(ReviewPromptTest, TheTitleAsksAfterFiveCountedVisitsOfAPlayerAtLevelThree) {
    struct Case {
        int count, level, asked;
        bool due;
        int countAfter;
    };
    // A call that is not due adds one to the count, 4 to 5, while a due call leaves it at 5 and
    // sets the flag. Level 2, or having asked before, refuses however high the count is.
    for (const Case& test : {Case{4, 3, 0, false, 5}, {5, 3, 0, true, 5}, {5, 2, 0, false, 6}, {9, 3, 1, false, 10}}) {
        Set(test.count, test.asked);
        PlayerDataManager::i()->GetPlayer().SetUnlockLevel(test.level, 50);
        EXPECT_EQ(ReviewPrompt::DueAtTitle(), test.due) << test.count << " " << test.level;
        EXPECT_EQ(Count(), test.countAfter) << test.count << " " << test.level;
        EXPECT_EQ(Asked(), test.due || test.asked) << test.count;
    }
}

TEST_F(ReviewPromptTest, TheRunsEndAsksAtTheTwelfthCountedRunOnceAnInstall) {
    Set(10, 0);
    EXPECT_FALSE(ReviewPrompt::DueAtRunEnd());
    EXPECT_EQ(Count(), 11);
    // The count of 11 makes this call the twelfth. It stays at 11 here, and the two refused calls
    // that follow raise it to 13.
    EXPECT_TRUE(ReviewPrompt::DueAtRunEnd());
    EXPECT_EQ(Count(), 11);
    EXPECT_EQ(Asked(), 1);
    EXPECT_FALSE(ReviewPrompt::DueAtRunEnd());
    EXPECT_FALSE(ReviewPrompt::DueAtTitle());
    EXPECT_EQ(Count(), 13);
}

}  // namespace
}  // namespace velo
