/*
 * Opens the debug screen by script, taps an added action and two entries of the save list, and
 * reads the player's save after each tap.
 */
#include "game/persistence/PlayerDataManager.h"
#include "game/tools/DebugUI.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using DebugScreen = GameFixture;

TEST_F(DebugScreen, RunsActionsAndLoadsOnlySavesThatExist) {
    Start("Debug");
    PlayerSave& save = PlayerDataManager::i()->GetPlayer();
    // 77 is the marker: it must outlast the tap on Save1.jsf and give way to 9000 once Rich.jsf is
    // loaded.
    save.SetGasCaps(77);
    DebugUI& screen = *World::Current().FindFirst<DebugUI>();
    int runs = 0;
    screen.CreateDebugAction("Count", [&runs] { ++runs; });
    WriteFileAtomically(data.Location() / "Rich.jsf", R"({"gasCaps": 9000})");
    screen.AddSaveFile(data.Location() / "Rich.jsf");

    Do("tap text \"OPEN DEBUG\"\nuntil text \"Give 2X PowerUp\" 1\ntap text \"Count\"");
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);

    Do("tap text \"SAVES\"\ntap text \"Save1.jsf\"");
    EXPECT_EQ(save.GasCaps(), 77);
    Do("tap text \"Rich.jsf\"");
    EXPECT_EQ(save.GasCaps(), 9000);

    Do("tap object \"Close\"\nuntil gone \"SAVES\" 1");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace velo
