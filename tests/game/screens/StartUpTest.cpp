/*
 * Checks how the opening scenes end: after a set time, at a touch, or not at all when a catalogue
 * is absent. The first tests run the game inside the test through the fixture. The last starts the
 * built program on a copy of its files and reads the outcome from its exit status.
 */
#include "game/screens/WhatsNewManager.h"
#include "support/GameFixture.h"
#include "support/Programs.h"

namespace velo {
namespace {

using StartUp = GameFixture;

TEST_F(StartUp, EachSceneLeavesOnTimeOrAtATouch) {
    const struct {
        std::string scene, next;
        float seconds;
    } steps[] = {{"Warning", "Title", 9.1f}, {"Whats New", "Intro", 7}, {"Intro", "Title", 8}};

    for (const auto& step : steps) {
        SCOPED_TRACE(step.scene);
        Start(step.scene);
        ASSERT_TRUE(RunUntil([&step] { return World::Current().SceneName() == step.next; }));
        // The seconds count from the latest Start, so each scene is timed from its own opening.
        EXPECT_NEAR(driver->Seconds(), step.seconds, 0.15);

        Start(step.scene);
        RunFor(0.5f);
        Do("tap 0.02 0.5");
        EXPECT_EQ(World::Current().SceneName(), step.next);
    }
}

TEST_F(StartUp, EitherButtonClosesTheNews) {
    for (const std::string button : {"Done", "Cancel"}) {
        Start("Whats New");
        // Or the touch would skip the whole scene.
        WhatsNewManager::i()->StopAllRoutines();
        RunFor(1);
        Do("tap object \"" + button + " Button\"\nuntil gone \"WHAT'S NEW\" 0.1");
    }
}

TEST(MissingCatalogue, EndsTheWaitWithAMessageAndAWayOut) {
    // cp -rs fills the copy with symbolic links, so rm drops a link and leaves the real asset in
    // place.
    for (const char* file : {"Challenges.json", "Items.json", "Rewards.json"}) {
        // The program looks for its assets beside itself.
        const std::string damagedCopy = fmt::format(
            "cp '{0}/velostrand-drive' . && cp -rs '{0}/assets' . && rm assets/{1}", Folders::Program().string(), file);
        // Warning left alone moves on after 9.1 seconds, so still being there after at least 13
        // shows that the absent file holds it back.
        const ProgramResult result = RunProgram(damagedCopy + " && ./velostrand-drive --scene Warning -", R"(
            wait 1
            tap 0.5 0.1
            until text "FILES MISSING" 5
            wait 12
            expect scene == Warning
            tap text QUIT
            expect quit == true
        )");
        EXPECT_EQ(result.status, 0) << file << ": " << result.err;
    }
}

}  // namespace
}  // namespace velo
