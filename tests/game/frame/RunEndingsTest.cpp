/*
 * Rides every listed kind of run to its end by script and checks the end screen, the progress and
 * the ghost file left in the data folder. Each table entry becomes one test: the ghost to race is
 * zipped into place first, then the script drives the run, and then the files are checked. A
 * second fixture skips the menus and hands the game level files of its own, whole, damaged or
 * absent, to see that a run either finishes or returns to the title.
 */
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

/// One way in which a run of one game type ends, ridden by input alone.
struct Ending {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits and
    // underscores. The entry named ScoreWon is also looked up by that name in a test below.
    const char* name;
    // A script that ends in a line break is a run to be quit, and kQuit is appended to it. The
    // others must end without one, or they would be told to quit after their own last line.
    const char* script;       ///< From the start of the run to its end screen, or to the title, with its checks.
    // The file's name without folder or extension. Null means that no archive is put in place.
    const char* ghost{};      ///< A shipped ghost that the run finds as the one it downloaded.
    bool keepsGhost = false;  ///< The run is left in the data folder, to be raced by others.
};

// Begins by waiting for the ride, because the entries that use it only start one. It then rides
// for a while, pauses with Escape and leaves through the menu, so that it is a run in progress
// that is abandoned.
constexpr const char* kQuit = R"(until riding 60
autopilot safe
wait 3
key press Escape
until targets has "Menu Button" 2
tap object "Menu Button"
until scene Title 10)";

// The autopilot's mode decides the result. The same DesertDash event is won with close, which
// passes near the traffic for points, and lost with safe, which does not score enough. Goals
// appear on the screen in words: CloseCalls-10 is expected as 10 Close Calls. Where unlockLevel is
// checked, a win raises it to 1 and a loss leaves it at 0.
const Ending kEndings[] = {
    {"ArcadeCrashed", R"(skip-onboarding
ride Arcade 1000
until riding 60
autopilot close
until score >= 10 60
autopilot crash
until text "Estimated Medical Expenses" 90
until text WIPEOUT! 30
expect texts has "HIGH SCORE")"},
    {"ArcadeQuit", "skip-onboarding\nride Arcade 1001\n"},
    {"ChallengeWon", R"(skip-onboarding
ride Challenge 1000 CloseCalls-10
until riding 60
autopilot close
until text "CHALLENGE COMPLETE!" 120
expect texts has "10 Close Calls"
expect unlockLevel == 1)"},
    {"ChallengeCrashed", R"(skip-onboarding
ride Challenge 1000 CloseCalls-10
until riding 60
autopilot crash
until text "CHALLENGE FAILED" 90
expect unlockLevel == 0)"},
    {"FugitiveWon", R"(skip-onboarding
ride ChallengeFugitive 1001 Roadblocks-2
until riding 60
autopilot safe
until text "CHALLENGE COMPLETE!" 150
expect texts has "2 Roadblocks"
expect unlockLevel == 1)"},
    {"FugitiveCrashed", R"(skip-onboarding
ride ChallengeFugitive 1001 Roadblocks-2
until riding 60
autopilot crash
until text "CHALLENGE FAILED" 90)"},
    {"SurvivorCrashed", R"(skip-onboarding
ride ChallengeSurvivor 1002
until riding 60
expect texts lacks "2x"
autopilot crash
until text "Estimated Medical Expenses" 90
until text "TRY AGAIN" 30)"},
    {"SurvivorQuit", "skip-onboarding\nride ChallengeSurvivor 1002\n"},
    {"ScoreWon", R"(skip-onboarding
ride ChallengeScore 1000 Score-100
until riding 60
autopilot close
until state == EndGame 120
until text "CHALLENGE COMPLETE!" 30
expect texts has "100 Points"
expect unlockLevel == 1)",
     nullptr, true},
    {"ScoreLost", R"(skip-onboarding
ride ChallengeScore 1003 Score-220
until riding 60
autopilot safe
until state == EndGame 120
until text "CHALLENGE FAILED" 30
expect score < 220)"},
    // A crash on a fixed course brings the rider back, and the run goes on to its finish.
    {"ScoreCrashed", R"(skip-onboarding
ride ChallengeScore 1002 Score-200
until riding 60
autopilot crash
until bill > 0 30
autopilot safe
wait 3
expect riding == true
until state == EndGame 120
until text "CHALLENGE FAILED" 30)"},
    {"ScoreQuit", "skip-onboarding\nride ChallengeScore 1000 Score-100\n"},
    {"GhostWon", R"(skip-onboarding
ride ChallengePlayer 1000 Tutorial-Scorer
until riding 60
expect texts has "OPPONENT SCORE"
autopilot close
until state == EndGame 120
until text "YOU WIN!" 40
expect texts has "21_Ravik"
expect unlockLevel == 1)"},
    {"GhostLost", R"(skip-onboarding
ride ChallengePlayer 1001 Rival-Dune
until riding 60
autopilot safe
until state == EndGame 120
until text "YOU LOSE" 40
expect texts has "268pts"
expect unlockLevel == 0)"},
    {"GhostQuit", "skip-onboarding\nride ChallengePlayer 1002 Rival-Frost\n"},
    {"VersusWon", R"(skip-onboarding
ride PvP 1000
until riding 60
autopilot close
until state == EndGame 120
until text "YOU WIN!" 40
expect texts has "Stranger")",
     "Rival-Mika"},
    {"VersusQuit", "skip-onboarding\nride PvP 1000\n", "Rival-Mika"},
    {"EventWon", R"(skip-onboarding
ride Event 1001 DesertDash
until riding 60
autopilot close
until state == EndGame 120
until text "CHALLENGE COMPLETE!" 30)"},
    {"EventLost", R"(skip-onboarding
ride Event 1001 DesertDash
until riding 60
autopilot safe
until state == EndGame 120
until text "CHALLENGE FAILED" 30)"},
    {"EventQuit", "skip-onboarding\nride Event 1001 DesertDash\n"},
    // Leaving the tutorial ends the onboarding.
    {"TutorialQuit", R"(ride Tutorial 1000
until text "HOW DO YOU WANT TO STEER" 60
tap text "TOUCH"
tap text "DONE"
until text "SLIDE your thumb" 10
until riding 5
key press Escape
until targets has "Menu Button" 2
tap object "Menu Button"
until scene Title 10
expect onboarding == Completed)"},
};

// GameFixture already brings in the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class RunEndings : public GameFixture, public testing::WithParamInterface<Ending> {};

TEST_P(RunEndings, EndsWithItsScreenAndItsProgress) {
    const Ending& ending = GetParam();
    if (ending.ghost) {
        const Path ghost = Folders::Assets() / "Player Challenge Levels" / (std::string(ending.ghost) + ".zkr");
        const Path unpacked = data.Location() / "PlayerMatch.zkr";
        // Copied under the name that the run looks for before it is zipped, so that the archive is
        // made from a file of that name.
        std::filesystem::copy_file(ghost, unpacked);
        ASSERT_TRUE(ZipArchiveExtensions::CreateFromFile(data.Location() / "PlayerMatch.zip", unpacked));
        // With the loose copy gone, a PlayerMatch.zkr found after the run can only have been put
        // there by the run.
        std::filesystem::remove(unpacked);
    }
    Start("Game");
    const std::string_view script = ending.script;
    // Both branches become a string_view, and the joined text is a temporary that lives only until
    // Do returns. Keeping the result in a view variable for later use would leave it dangling.
    Do(script.ends_with('\n') ? std::string(script) + kQuit : script);
    // A versus run unpacks the ghost that it races there.
    EXPECT_EQ(std::filesystem::exists(data.Location() / "PlayerMatch.zkr"), ending.keepsGhost || ending.ghost);
}

// Has no parameter although it shares the fixture, so it must not call GetParam.
TEST_F(RunEndings, AGhostThatCannotBeWrittenIsNotSentAndTheRunStillEnds) {
    // A folder where the file would go.
    std::filesystem::create_directory(data.Location() / "PlayerMatch.zkr");
    Start("Game");
    // The script keeps its own checks, so the win, its screen and the unlocked level must all come
    // out as usual despite the failed write.
    Do(std::ranges::find(kEndings, std::string_view("ScoreWon"), &Ending::name)->script);
    EXPECT_FALSE(std::filesystem::exists(data.Location() / "PlayerMatch.zip"));
    EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr("could not write the ghost")));
}

// The empty prefix keeps the suite's name plain, and the lambda puts the entry's name in place of
// an index.
INSTANTIATE_TEST_SUITE_P(, RunEndings, testing::ValuesIn(kEndings),
                         [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

}  // namespace
}  // namespace velo

namespace velo {
namespace {

/// Runs on level files that were not written by the game.
class ForeignLevels : public GameFixture {
protected:
    static Path Fixture(const char* name) { return Folders::Program() / "fixtures" / name; }

    // Sets up a run without the menus. The setup has to be complete before the Game scene is
    // loaded, and the old goals are cleared first so that none of them joins the new level. An
    // empty path names no level file.
    void RideLevel(GameType type, const Path& level) {
        Start("Title");
        Do("skip-onboarding\nuntil scene Title 30");
        GameSetup& setup = GameSetup::i();
        setup.ClearGoals();
        setup.GameType = type;
        setup.LevelFilePath = level;
        World::Current().LoadSceneNow("Game");
    }
};

TEST_F(ForeignLevels, AGhostAndACourseRideToTheirFinish) {
    RideLevel(GameType::Event, Fixture("world.zkr"));
    Do("until riding 60\nexpect highway == 1001\nautopilot safe\nuntil state == EndGame 150\nuntil text SUMMARY 30");

    const Path copy = data.Location() / "PlayerMatch.zkr";
    std::filesystem::copy_file(Fixture("ghost.zkr"), copy);
    ASSERT_TRUE(ZipArchiveExtensions::CreateFromFile(data.Location() / "PlayerMatch.zip", copy));
    // No level path is given, so the ghost has to come from the archive made above.
    RideLevel(GameType::PvP, {});
    // What the ghost's record on the server says of it.
    GameSetup::i().playerChallenge = std::make_shared<PlayerChallengeInfo>();
    // The record is filled in before the script runs on. Its values must reach the screen: the
    // name as Faraway SCORE during the ride, and the score as 330pts at the end.
    GameSetup::i().playerChallenge->score = 330;
    GameSetup::i().playerChallenge->playerName = "Faraway";
    Do("until riding 60\nexpect highway == 1003\nexpect texts has \"Faraway SCORE\"\nautopilot safe\n"
       "until state == EndGame 150\nuntil text 330pts 40");
}

TEST_F(ForeignLevels, ADamagedOneLeadsBackToTheTitleWithNothingChanged) {
    const Path damaged = data.Location() / "Damaged.zkr";
    // Reads at most 1 MiB; the assertion stops the test if the fixture cannot be read.
    const std::optional<std::string> whole = ReadFile(Fixture("world.zkr"), 1 << 20);
    ASSERT_TRUE(whole);
    // Half of a valid file, so its beginning is sound and the damage is a missing end.
    ASSERT_TRUE(WriteFileAtomically(damaged, whole->substr(0, whole->size() / 2)));
    RideLevel(GameType::Event, damaged);
    // A refused level is reported as an ordinary log line, not as an error.
    Do("until scene Title 30\nexpect errors == 0");
    EXPECT_FALSE(std::filesystem::exists(data.Location() / "PlayerMatch.zkr"));
    EXPECT_EQ(GameState::i().CurrentState, GameState::State::NotPlaying);
    EXPECT_THAT(log.Lines(), testing::Contains(testing::AllOf(testing::StartsWith("REPLAY: the level file "),
                                                              testing::HasSubstr("Damaged.zkr is refused: "))));
}

TEST_F(ForeignLevels, APlayerChallengeWithoutItsRecordLeadsBackToTheTitleAndSaysSo) {
    // Neither a level nor a playerChallenge record is given, so the run has no opponent to load.
    RideLevel(GameType::ChallengePlayer, {});
    Do("until scene Title 30\nexpect errors == 0");
    EXPECT_EQ(GameState::i().CurrentState, GameState::State::NotPlaying);
    EXPECT_THAT(log.Lines(),
                testing::Contains(testing::HasSubstr("GAME: a player challenge run has no challenge record")));
}

}  // namespace
}  // namespace velo
