/*
 * Checks the script driver from two sides. Some tests run the whole velostrand-drive program and
 * judge its exit status, its error text and what it prints; the others use GameFixture to feed
 * script lines to a driver in the same process, so that they can also read Input and move objects
 * between lines. Waits in the scripts let the game step on after each change before an expectation
 * reads it.
 */
#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/Script.h"
#include "engine/input/Input.h"
#include "game/screens/MenuText.h"
#include "game/screens/TitleManager.h"
#include "support/GameFixture.h"
#include "support/Programs.h"

namespace velo {
namespace {

using testing::HasSubstr;

TEST(DriverProgramTest, AFailureNamesItsLineAndEndsTheScript) {
    // The last number of an `until` is its patience, so `until time > 9 1` gives up long before 9.
    // `expect bill < 1` fails although nothing is owed: without its manager the field is null,
    // which is unordered against any number.
    for (const std::string line : {"until text \"Never\" 1", "until scene Nowhere 1", "until riding 1",
                                   "until time > 9 1", "tap text \"Nothing\"", "tap object \"Nothing\"",
                                   "expect scene != Empty", "expect bill < 1", "expect colour == red", "lift 3",
                                   "key press Nokey", "wait soon", "wait 1 2", "dance", "screenshot in/picture.png"}) {
        const ProgramResult result = RunProgram("velostrand-drive --scene Empty -", "# Comment\n" + line + "\ndump\n");
        EXPECT_EQ(result.status, 1) << line;
        EXPECT_THAT(result.err, HasSubstr("-:2: " + line));
        EXPECT_THAT(result.err, HasSubstr("visible texts"));
        EXPECT_EQ(result.out, "");
    }
}

TEST(DriverProgramTest, AScriptStatesItsOptionsAndPrintsOnlyItsDumps) {
    // Command line and script name different scenes, and the command line wins.
    const ProgramResult result = RunProgram("velostrand-drive --scene Empty in",
                                            "options --scene Nowhere --size 200x100\nuntil time >= 2\ndump # Here\n");
    ASSERT_EQ(result.status, 0) << result.err;
    // Parsing throws on anything before or after the one JSON value, so a stray line of output
    // fails here too.
    const auto dump = nlohmann::json::parse(result.out);
    EXPECT_EQ(dump["time"], 2);
    EXPECT_EQ(dump["scene"], "Empty");
    // `at` throws when the key is absent: the field has to be there and be null, as the scene has
    // no rider.
    EXPECT_TRUE(dump.at("speed").is_null());
    EXPECT_THAT(RunProgram("velostrand-drive in", "options --scene Nowhere\n").err, HasSubstr("no scene \"Nowhere\""));
}

using DriverTest = GameFixture;

TEST_F(DriverTest, AnErrorLineFailsAScriptThatDoesNotAllowIt) {
    const auto run = [this](const std::string& text) {
        Start("Empty");
        driver->pilot = [] { Log::Error("The chain fell off"); };
        std::istringstream script(text);
        drive::RunScript(*driver, script, "script");
    };
    EXPECT_NO_THROW(run("allow-error \"chain\"\nwait 0.02"));
    EXPECT_THAT(
        [&] { run("allow-error \"wheel\"\nwait 0.02"); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("script:2: wait 0.02: logged the error: The chain")));
    log.TakeErrors();
}

TEST_F(DriverTest, KeysTouchesAndPicturesTakeTheRealPathAtAnySize) {
    Start("Empty");
    Do("key down Right\n wait 0.1");
    EXPECT_NEAR(Input::Acceleration().x, 0.42f, 0.01f);
    EXPECT_EQ(driver->App().Capture().width, 1280);
    Do("resize 400x300\n touch 5 0.25 0.5");
    // Touches are given as fractions and read in pixels: 0.25 of 400 is 100, 0.5 of 300 is 150.
    // Finger 5 is the first entry, as the list is not indexed by finger number.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 150));
    EXPECT_EQ(driver->App().Capture().width, 400);
    Do("lift 5\n monkey 20\n wait 0.1");
    EXPECT_TRUE(Input::Touches().empty());
}

// An empty scene stands for a screen that holds the player: nothing there takes a tap or leads anywhere.
TEST_F(DriverTest, TheMonkeyAndTheWayHomeFailOnAScreenThatCannotBeLeft) {
    Start("Empty");
    EXPECT_THAT([&] { Do("monkey 90"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("random input changed nothing on \"Empty: \"")));
    EXPECT_THAT([&] { Do("go-home 5"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no way led back to the title or the map")));
}

TEST_F(DriverTest, TheWayHomeLeavesARunAndTheEndScreen) {
    Start();
    Do("skip-onboarding\n ride Arcade 1001\n until riding 30\n go-home 30\n expect scene == Title");
    // `ride` loads the game scene directly, so it works from the title as well. The autopilot is
    // told to crash only once the run is riding.
    Do("ride Arcade 1001\n until riding 30\n autopilot crash\n until state == EndGame 60\n autopilot off");
    Do("go-home 30\n expect scene == Title");
}

TEST_F(DriverTest, CutAndTextsNameATitleItemOnlyWhenItRunsPastAnEdgeOrFacesAway) {
    Start("Title");
    Do("skip-onboarding\nuntil targets has Quit 10\nwait 1");
    Object& quit = TitleManager::i()->mainMenuButtons.back()->Owner();
    const Vec3 home = quit.LocalPosition();
    for (const char* size : {"1024x768", "600x900", "2560x1080"}) {
        // An empty array is compared by its JSON text, `[]`. Passing here also shows that the item
        // came back whole from the previous size.
        Do(fmt::format("resize {}\nwait 0.2\nexpect cut == []", size));
        // Two of its widths to the left: past the edge at every size.
        quit.SetLocalPosition(home - Vec3{1.7f, 0, 0});
        Do("wait 0.1\nexpect cut has Quit");
        quit.SetLocalPosition(home);
    }
    // Seen from behind, its caption reads mirrored and is no visible text.
    quit.SetLocalEuler({0, 180, 0});
    // SCORES guards against a pass that comes from no texts being listed at all.
    Do("wait 0.1\nexpect texts lacks QUIT\nexpect texts has SCORES");
}

TEST_F(DriverTest, CrowdedNamesTitleItemsByTheirFacesAsTheCameraSeesThem) {
    Start("Title");
    Do("skip-onboarding\nuntil targets has Quit 10\nwait 1\nresize 1024x768\nwait 0.2");
    // Turned and seen in perspective, the boxes around the items along the screen's axes overlap; their faces do not.
    Do("expect crowded == []");
    // Let down onto the corner buttons, and back.
    Object& quit = TitleManager::i()->mainMenuButtons.back()->Owner();
    const Vec3 home = quit.LocalPosition();
    quit.SetLocalPosition(home - Vec3{0, 0.1f, 0});
    // `has` searches inside the pairs, so either name of a pair will do. The quotes keep the name
    // with its space one word.
    Do("wait 0.1\nexpect crowded has \"Maker Button\"");
    quit.SetLocalPosition(home);
    Do("wait 0.1\nexpect crowded == []");
    // Held, an item grows over its neighbours.
    Do("touch 0 0.2 0.3\nwait 0.3\nexpect crowded has LocalScores");
}

}  // namespace
}  // namespace velo
