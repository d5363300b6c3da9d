#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "game/persistence/Cloud.h"
#include "game/screens/EndGameLeaderboardGroup.h"
#include "game/screens/Scoreboard.h"
#include "platform/system/Preferences.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class Leaderboards : public GameFixture {
protected:
    void SetUp() override { Start("Leaderboards"); }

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
    for (const Case& c : {Case{7, GroupType::LocalLeaderboard, ScreenType::LocalLeaderboard},
                          Case{-3, GroupType::MainLeaderboard, ScreenType::MainLeaderboard}}) {
        Preferences::Current().SetInt("lastScoreboardType", c.stored);
        Start("Leaderboards");
        EXPECT_EQ(Group().CurrentType(), c.group) << c.stored;
        EXPECT_EQ(Board().CurrentType(), c.screen) << c.stored;
    }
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
        options.game.backend = Options::Backend::Embedded;
        Start("Leaderboards");
        Preferences::Current().SetInt("lastScoreboardType", 0);
        Start("Leaderboards");
    }
};

TEST_F(OnlineLeaderboards, ThePlayersOwnOnlineRowIsMarkedOnceTheBoardLoads) {
    ASSERT_TRUE(RunUntil([] { return CVN::Cloud::Exists() && CVN::Cloud::i()->LoggedIn(); }, 5));
    Do("tap text \"RECORD RUN\"\ntap text \"SCOREBOARD\"\nuntil text \"Rider \" 10");
    Scoreboard& board = Board();
    EXPECT_FALSE(board.signInToOK->Enabled());
    EXPECT_TRUE(board.scoreEntries[0].score->Enabled());
    EXPECT_EQ(board.scoreEntries[0].score->TextColor(), board.playerColor);
    EXPECT_FALSE(board.scoreEntries[1].score->Enabled());
}

}  // namespace
}  // namespace velo
