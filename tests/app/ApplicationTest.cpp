/*
 * Tests the programs from outside and the application's notices from inside. The program tests run
 * whole command lines and judge the exit status and the printed text. The last test puts a
 * recording component into a running game, sends it to the background and back by script, and
 * starts a second game to see how the first one closes.
 */
#include <set>

#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "support/GameFixture.h"
#include "support/Programs.h"

namespace velo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ProgramTest, WhatStopsItFromStartingIsOneClearLine) {
    const TemporaryFolder held;
    // Holds the folder throughout the loop, so the case that names it finds it in use. Declared
    // after the folder, it lets go before the folder is removed.
    const DataFolder lock(held.Location());
    // Each command goes with a piece of text that its message must contain, such as the form that
    // a size should have.
    const std::pair<std::string, std::string> cases[] = {
        {"velostrand --colour red", "--colour"},
        {"velostrand --size 1280", "1280x720"},
        {"velostrand --size 0x0", "1280x720"},
        {"velostrand --backend ftp://host", "embedded"},
        {"velostrand --match-host 70000", "port"},
        {"velostrand --match-join 7777", "port"},
        {"velostrand --scene Nowhere", "Empty"},
        {"velostrand --data-dir in/folder", "in/folder"},
        {"velostrand --data-dir " + held.Location().string(), held.Location().string()},
        {"velostrand", "no display"},
        {"SDL_VIDEODRIVER=dummy velostrand", "OpenGL"},
    };
    for (const auto& [command, hint] : cases) {
        const ProgramResult result = RunProgram(command);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.err, HasSubstr(hint)) << command;
        // Exactly one line break: a message that ran on, or brought the usage text along, would
        // fail.
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << command << ": " << result.err;
    }
}

TEST(ProgramTest, TheHelpListsEachOptionOnOneLineWithItsTextInOneColumn) {
    for (const char* program : {"velostrand", "velostrand-drive"}) {
        const ProgramResult result = RunProgram(fmt::format("{} --help", program));
        ASSERT_EQ(result.status, 0) << program;
        // Collects the column where each option's text begins; a single entry at the end means
        // that all of them line up.
        std::set<size_t> columns;
        for (const std::string& line : Split(result.out, '\n')) {
            if (!line.starts_with("  ")) continue;
            // An option's name and value, then at least two spaces, then what it does: never a line of its own.
            EXPECT_FALSE(line.starts_with("        "))
                << program << ": \"" << line << "\" stands apart from its option";
            // The search starts behind the indentation and passes over single spaces. In "  --size
            // WxH  Text" the gap is found at 12 and the text at 14.
            const size_t gap = line.find("  ", 2);
            ASSERT_NE(gap, std::string::npos) << program << ": \"" << line << "\" has no text";
            columns.insert(line.find_first_not_of(' ', gap));
        }
        // No entry at all fails too, so help without any options does not pass.
        EXPECT_EQ(columns.size(), 1) << program << ":\n" << result.out;
        EXPECT_THAT(result.out, HasSubstr("not with --match-join")) << program;
    }
}

/// Writes down the application's notices, and leaves a preference at the last moment.
class Witness : public Component {
public:
    explicit Witness(std::vector<std::string>& notices) : notices_(notices) {}

    // Public, so that the test can read it while the game runs.
    int frames = 0;

private:
    void OnFrame() override { ++frames; }
    void OnApplicationPause(bool paused) override { notices_.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override {
        notices_.push_back("quit");
        // Set during the quit notice itself, so it survives only if preferences are saved after
        // that notice.
        Preferences::Current().SetInt("farewell", 7);
    }

    // The list belongs to the test and must outlive the component, which still writes to it on
    // quitting.
    std::vector<std::string>& notices_;
};

using ApplicationTest = GameFixture;

TEST_F(ApplicationTest, TheBackgroundStopsTheGameAndClosingPausesQuitsAndSaves) {
    std::vector<std::string> notices;
    Start("Empty");
    const Witness& witness = NewObject("Witness").Add<Witness>(notices);
    // The second "background" changes nothing and must not bring a second "pause".
    Do("background\n background\n wait 5\n foreground");
    // The wait in the background must add no frames. This is read before the next Start, which
    // ends the game that owns the witness.
    EXPECT_EQ(witness.frames, 1);
    // Starting again closes the first game, which brings the last "pause" and the "quit".
    Start("Empty");
    EXPECT_THAT(notices, ElementsAre("pause", "resume", "pause", "quit"));
    EXPECT_EQ(Preferences::Current().GetInt("farewell"), 7);
}

}  // namespace
}  // namespace velo
