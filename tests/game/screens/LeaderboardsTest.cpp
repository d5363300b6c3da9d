/*
 * Drives a test scene with two leaderboard views, the end screen's group and the full scoreboard,
 * and then the board at the end of a ride. Which view opens depends on the stored
 * "lastScoreboardType", which takes effect as the scene starts, so the tests set it and start the
 * scene again. The online tests select the embedded backend before their first start.
 */
#include <nlohmann/json.hpp>

#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/frame/GameState.h"
#include "game/persistence/Cloud.h"
#include "game/screens/EndGameLeaderboardGroup.h"
#include "game/screens/LeaderboardScrollingItem.h"
#include "game/screens/Scoreboard.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class Leaderboards : public GameFixture {
protected:
    void SetUp() override { Start("Leaderboards"); }

    // Looked up at each call, as the tests start the scene again and must see what the new one
    // holds.
    EndGameLeaderboardGroup& Group() { return *World::Current().FindFirst<EndGameLeaderboardGroup>(); }
    Scoreboard& Board() { return *World::Current().FindFirst<Scoreboard>(); }
};

TEST_F(Leaderboards, AStoredBoardTypeOutsideTheTwoIsClampedAndTheChoiceIsRemembered) {
    using GroupType = EndGameLeaderboardGroup::ScoreboardType;
    using ScreenType = Scoreboard::ScoreboardType;
    struct Case {
        int stored;
        GroupType group;
        ScreenType screen;
    };
    // 7 lies above the range and gives the local board, which is 1; -3 lies below it and gives the
    // main one, which is 0.
    for (const Case& c : {Case{7, GroupType::LocalLeaderboard, ScreenType::LocalLeaderboard},
                          Case{-3, GroupType::MainLeaderboard, ScreenType::MainLeaderboard}}) {
        Preferences::Current().SetInt("lastScoreboardType", c.stored);
        Start("Leaderboards");
        EXPECT_EQ(Group().CurrentType(), c.group) << c.stored;
        EXPECT_EQ(Board().CurrentType(), c.screen) << c.stored;
    }
    // The last case left the main board open, so one NEXT moves to the local board and stores 1.
    Do("tap text \"SCOREBOARD\"\ntap text \"NEXT\"");
    EXPECT_EQ(Preferences::Current().GetInt("lastScoreboardType"), 1);
    Start("Leaderboards");
    EXPECT_EQ(Group().CurrentType(), EndGameLeaderboardGroup::ScoreboardType::LocalLeaderboard);
}

TEST_F(Leaderboards, TheLocalViewMarksTheNewestScoreAndTheTypesAlternate) {
    Preferences::Current().SetInt("lastScoreboardType", 1);
    Start("Leaderboards");
    Do("tap text \"RECORD RUN\"\ntap text \"RECORD RUN\"\ntap text \"END SCREEN BOARD\"");
    EndGameLeaderboardGroup& group = Group();
    int own = 0, shown = 0;
    for (const auto& row : group.scoreEntries) {
        // Rows without a score stay in the list with their label disabled, so both counts cover
        // the enabled ones.
        if (!row.score->Enabled()) continue;
        ++shown;
        own += row.score->color == group.playerColor;
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(own, 1);
    Do("tap text \"NEXT\"");
    EXPECT_EQ(group.headerText->Text(), "ARCADE ALL TIME");
    Do("tap text \"NEXT\"");
    EXPECT_EQ(group.headerText->Text(), "LOCAL SCORES");
}

TEST_F(Leaderboards, AnOnlineBoardWithoutAListShowsOnlyTheSignInPrompt) {
    Preferences::Current().SetInt("lastScoreboardType", 0);
    Start("Leaderboards");
    Do("tap text \"END SCREEN BOARD\"");
    EXPECT_TRUE(Group().signInImage->Enabled());
    for (const auto& row : Group().scoreEntries) EXPECT_FALSE(row.score->Enabled());
    Do("tap text \"SCOREBOARD\"");
    EXPECT_EQ(Board().titleText->Text(), "ARCADE ALL TIME");
    EXPECT_TRUE(Board().signInToOK->Enabled());
    Do("tap text \"FUGITIVE\"");
    EXPECT_EQ(Board().titleText->Text(), "FUGITIVE ALL TIME");
}

class OnlineLeaderboards : public Leaderboards {
protected:
    void SetUp() override {
        // The backend must be chosen before the first Start. The second Start is for the
        // preference, which the scene takes up as it opens.
        options.game.backend = Options::Backend::Embedded;
        Start("Leaderboards");
        Preferences::Current().SetInt("lastScoreboardType", 0);
        Start("Leaderboards");
    }
};

TEST_F(OnlineLeaderboards, ThePlayersOwnOnlineRowIsMarkedOnceTheBoardLoads) {
    // The login needs some frames to finish, so it is waited for, up to 5 seconds, before a score
    // is recorded.
    ASSERT_TRUE(RunUntil([] { return CVN::Cloud::Exists() && CVN::Cloud::i()->LoggedIn(); }, 5));
    Do("tap text \"RECORD RUN\"\ntap text \"SCOREBOARD\"\nuntil text \"Rider \" 10");
    Scoreboard& board = Board();
    EXPECT_FALSE(board.signInToOK->Enabled());
    EXPECT_TRUE(board.scoreEntries[0].score->Enabled());
    EXPECT_EQ(board.scoreEntries[0].score->TextColor(), board.playerColor);
    EXPECT_FALSE(board.scoreEntries[1].score->Enabled());
}

class EndScreenBoard : public GameFixture {
protected:
    /// The rows of the end screen's board that show a score.
    std::vector<std::pair<std::string, std::string>> ShownRows() const {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const auto& row : World::Current().FindAll<LeaderboardScrollingItem>()) {
            // Both are needed: a row can be visible in itself while an object above it is
            // inactive.
            if (row->IsVisible() && row->Owner().ActiveInHierarchy())
                rows.emplace_back(row->nameText->Text(), row->scoreText->Text());
        }
        return rows;
    }
};

TEST_F(EndScreenBoard, ARowCutsALongNameByItsCharactersAndGivesTheScoreInPoints) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // Names are cut to 15 characters. "Zoë Ångström-Ko" has 15 characters but 18 bytes in UTF-8,
    // so a cut at 15 bytes would end sooner.
    for (const Case& c : {Case{"Maximilian Longname-Rider", "Maximilian Long"},
                          Case{"Zoë Ångström-Kovačević", "Zoë Ångström-Ko"}, Case{"Rider 12", "Rider 12"}}) {
        // A folder of its own gives each case a new player and empty boards, so one row is all
        // that may show.
        const TemporaryFolder folder;
        options.game.dataDir = folder.Location();
        options.game.backend = Options::Backend::Embedded;
        const nlohmann::json identity{
            {"playerId", "p0123456789abcdef"}, {"name", c.name}, {"secret", std::string(64, 'a')}};
        std::filesystem::create_directories(folder.Location() / "services");
        // Written before Start, so that the service finds this identity and uses its name.
        ASSERT_TRUE(WriteFileAtomically(folder.Location() / "services" / "game-service.json", identity.dump()));
        Start();
        Do(R"(skip-onboarding
ride Arcade 1001
until riding
autopilot close
until score >= 10
autopilot crash
until text "Estimated Medical Expenses" 90
autopilot off
until text WIPEOUT! 30
wait 4)");
        // The expected text comes from the ride's own score, since the script just waits for at
        // least 10 points.
        const std::string points = FormatNumber(static_cast<double>(GameState::i().PlayerScore)) + " pts";
        // The board opens on the local tab, and then each tab is chosen in turn.
        for (const char* tab : {"", "Online Tab", "Local Tab"}) {
            // The empty name taps nothing and checks the board as it opened.
            if (*tab) Do(fmt::format("tap object \"{}\"\nwait 0.5", tab));
            EXPECT_THAT(ShownRows(), testing::ElementsAre(std::pair<std::string, std::string>{c.shown, points}))
                << c.name << " after \"" << tab << '"';
        }
    }
}

}  // namespace
}  // namespace velo
