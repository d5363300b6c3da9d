/*
 * Puts two views of the scores in one scene, a canvas board as on the end screen and a scoreboard
 * built from flat 3D objects, with a tool panel to feed and switch them. Both stand in the same
 * place, so the tools that show one hide the other first. The run type in GameState is the shared
 * state: it decides the board name a recorded score goes to, and a tool flips it. After a change
 * of scores or type the boards that are up are shown again.
 */
#include "content/tools/LeaderboardScenes.h"

#include <fmt/format.h>

#include "content/frame/PersistentRoots.h"
#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/frame/GameState.h"
#include "game/scoring/LeaderboardManager.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/screens/EndGameLeaderboardGroup.h"
#include "game/screens/Scoreboard.h"
#include "game/ui/UIEditableText.h"

namespace velo {
namespace {

using namespace style;

// Rows on both boards; the row positions below are spaced for six, so a larger number needs new
// spacing too.
constexpr int kRows = 6;

/// The boards follow the last run's type; the scene begins after an arcade run, whatever came before it.
class AfterAnArcadeRun : public Script {
    void OnCreate() override { GameState::i().GameType = GameType::Arcade; }
};

// Builds the canvas board and hands its parts to the group, which fills them later; the headings
// and rows start out empty.
EndGameLeaderboardGroup& AddBoardPanel(Object& safeArea) {
    Object& root = AddRect(safeArea, "Board Panel", Around(anchor::kCenter, {170, 0}, {520, 520}));
    auto& group = root.Add<EndGameLeaderboardGroup>();
    Object& panel = AddPanel(root, "Panel", Filling());
    group.headerText = AddLabel(panel, "Header", Across(1, -20, 48, 24), {}, HeadingText(36));
    for (int k = 0; k < kRows; ++k) {
        // Rows step down by 60 from the top: the first lies at -84, the sixth at -84 - 300 = -384.
        Object& row = AddRect(panel, fmt::format("Row {}", k + 1), Across(1, -84 - 60.f * k, 52, 28));
        // Both labels fill the whole row and are kept apart by alignment alone, the score to the
        // right and the name to the left. The order of pushing is the order from top to bottom.
        group.scoreEntries.push_back({AddLabel(row, "Score", Filling(), {}, NumberText(34, anchor::kRight), kWhite),
                                      AddLabel(row, "Name", Filling(), {}, BodyText(30, anchor::kLeft), kWhite)});
    }
    group.signInImage = AddIcon(panel, "Sign In", Around(anchor::kCenter, {0, -10}, {120, 120}), "icons/lock");
    // The callbacks hold a Ref to the group, since the local reference is gone by the time a
    // button is pressed.
    AddButton(panel, "Left", At(anchor::kBottomLeft, {20, 16}, {90, 56}), "<", Tone::Secondary)
        .clickEvent.Connect([board = Ref(group)] { board->LeftPressed(); });
    AddButton(panel, "Right", At(anchor::kBottomRight, {-20, 16}, {90, 56}), ">", Tone::Secondary)
        .clickEvent.Connect([board = Ref(group)] { board->RightPressed(); });
    return group;
}

// Builds the 3D board. Sizes are written in interface units and multiplied by kFlatUnit wherever
// they go straight to a 3D call; AddUIButton is given them unscaled.
Scoreboard& AddScoreboardScreen(Scene& scene) {
    Object& root = AddFlatRoot(scene, "Scoreboard", {170 * kFlatUnit, 0, 0});
    auto& board = root.Add<Scoreboard>();
    AddQuad(root, "Plate", {0, 0, 0.1f}, Vec2{520, 560} * kFlatUnit, "ui/card", kRaised);
    board.titleText = AddText3D(root, "Title", {0, 236 * kFlatUnit, 0}, {}, HeadingText(40 * kFlatUnit));
    for (int k = 0; k < kRows; ++k) {
        // Heights run from 160 down to 160 - 58 * 5 = -130, which stays above the stats at -200.
        Object& row = root.AddChild(fmt::format("Row {}", k + 1), {0, (160 - 58.f * k) * kFlatUnit, 0});
        Scoreboard::Score entry;
        entry.icon = AddQuad(row, "Icon", {-220 * kFlatUnit, 0, 0}, Vec2{36 * kFlatUnit}, "icons/star");
        entry.playerName =
            AddText3D(row, "Name", {-190 * kFlatUnit, 0, 0}, {}, BodyText(30 * kFlatUnit, anchor::kLeft));
        // The name is anchored at its left edge, so the box is shifted by half its width: 260 wide
        // with its centre at 130 covers 0 to 260 to the right of the anchor, and doesn't reach the
        // score.
        entry.playerName->Owner().Add<BoxCollider>(Vec3{260 * kFlatUnit, 40 * kFlatUnit, 0.02f},
                                                   Vec3{130 * kFlatUnit, 0, 0});
        auto& edit = entry.playerName->Owner().Add<UIEditableText>();
        // An edited name goes as a message to the root, where the Scoreboard sits; the RENAME tool
        // calls the same method directly.
        edit.target = root;
        edit.messageName = "ScoreNameEdited";
        entry.editableText = edit;
        entry.score = AddText3D(row, "Score", {220 * kFlatUnit, 0, 0}, {}, NumberText(34 * kFlatUnit, anchor::kRight));
        // The vector takes a copy, so every field must be set before this line.
        board.scoreEntries.push_back(entry);
    }
    for (int k = 0; k < 2; ++k) {
        const float x = (k == 0 ? -120 : 120) * kFlatUnit;
        // Two pairs of number and caption, left at -120 and right at 120. The numbers read 0 until
        // SetStats is called.
        board.stats.push_back(
            {AddText3D(root, fmt::format("Stat {}", k + 1), {x, -200 * kFlatUnit, 0}, "0", NumberText(30 * kFlatUnit)),
             AddText3D(root, fmt::format("Stat Label {}", k + 1), {x, -232 * kFlatUnit, 0},
                       k == 0 ? "KM RIDDEN" : "CRASHES", BodyText(20 * kFlatUnit), kMuted)});
    }
    board.friendIcon = RequireSprite("icons/friends")->Picture();
    board.signInToOK =
        AddText3D(root, "Sign In", {0, 20 * kFlatUnit, 0}, "SIGN IN TO SEE YOUR FRIENDS", BodyText(30 * kFlatUnit));
    // Stands on the same spot as the sign-in text.
    board.loadingRenderer = AddQuad(root, "Loading", {0, 20 * kFlatUnit, 0}, Vec2{64 * kFlatUnit}, "icons/clock");
    AddUIButton(root, "Previous", {-200, -270}, {.icon = "icons/arrow-left", .size = {90, 56}}, &root,
                "PreviousTypePressed");
    AddUIButton(root, "Next", {200, -270}, {.icon = "icons/arrow-right", .size = {90, 56}}, &root, "NextTypePressed");
    return board;
}

void BuildLeaderboards(Scene& scene) {
    AddPersistentRoots(scene);
    AddStudio(scene);
    scene.Add("Last Run").Add<AfterAnArcadeRun>();
    Object& safeArea = AddInterface(scene);
    const Ref<EndGameLeaderboardGroup> group = AddBoardPanel(safeArea);
    const Ref<Scoreboard> board = AddScoreboardScreen(scene);

    const ToolPanel panel = AddToolPanel(scene, "LEADERBOARDS", 7);
    panel.status.SetText("An arcade run; no scores yet");
    const Ref<Label> status = panel.status;
    // Shows again only what is already up: calling Show on a hidden board would bring it up beside
    // the other. It holds Refs by value, so the tools below can keep copies of it.
    const auto refresh = [group, board] {
        if (group->Visible()) group->Show();
        if (board->Visible()) board->Show();
    };
    AddTool(panel, "RECORD RUN", [=] {
        // Scores are whole hundreds from 1000 up; a draw of 25 gives 1000 + 2500 = 3500.
        const int score = 1000 + Random().Int(0, 90) * 100;
        const bool arcade = GameState::i().GameType == GameType::Arcade;
        const std::string name = arcade ? "ARCADE_SCORE" : "CLOSE_CALLS_FUGITIVE";
        LocalHighScoreManager::i()->ReportScore("Speed Junkie", score, "Hellcat", name);
        // The local scores take both kinds of run, but only an arcade run is also reported to
        // LeaderboardManager.
        if (arcade) LeaderboardManager::i()->ReportScore(score, name);
        status->SetText(fmt::format("A run of {} on {}", score, name));
        refresh();
    });
    AddTool(panel, "FUGITIVE", [=] {
        GameState& state = GameState::i();
        // Any type other than arcade flips back to arcade, so the tool switches between just two
        // states.
        state.GameType = state.GameType == GameType::Arcade ? GameType::ChallengeFugitive : GameType::Arcade;
        status->SetText(state.GameType == GameType::Arcade ? "After an arcade run" : "After a fugitive run");
        refresh();
    });
    AddTool(panel, "END SCREEN BOARD", [=] {
        board->Hide();
        group->Show();
    });
    AddTool(panel, "SCOREBOARD", [=] {
        group->Hide();
        board->Show();
        // The stats are set after the board is up, with fixed sample numbers.
        board->SetStats(1234, 56);
    });
    AddTool(panel, "NEXT", [=] {
        // Each board is asked by itself, so with both hidden the press does nothing.
        if (group->Visible()) group->RightPressed();
        if (board->Visible()) board->NextTypePressed();
    });
    AddTool(panel, "RENAME", [=] {
        board->ScoreNameEdited("Ace Of Lanes");
        status->SetText("The newest local score is the Ace's");
        refresh();
    });
    AddTool(panel, "HIDE", [=] {
        group->Hide();
        board->Hide();
    });
}

}  // namespace

void RegisterLeaderboardScenes() { RegisterScene("Leaderboards", BuildLeaderboards); }

}  // namespace velo
