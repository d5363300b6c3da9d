/*
 * Builds a scene that opens the end screen without its own panels and shows one of five sample
 * panels in their place. The Add functions lay out each panel and hand its labels to the group
 * component that shows it. BuildResultPanels sets up the managers and the screen, then the panels,
 * then the tool buttons. Except for SKIP, each button first calls open, which resets the shared
 * sample run in ScoreManager and GameState and hides the other four panels; it then sets the
 * challenge state its case needs and shows its own panel.
 */
#include "content/tools/ResultPanelsScene.h"

#include <fmt/format.h>

#include "content/frame/PersistentRoots.h"
#include "content/presentation/CameraRig.h"
#include "content/presentation/Photography.h"
#include "content/screens/EndScreen.h"
#include "content/screens/VersusSet.h"
#include "content/style/Widgets.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Interface.h"
#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/frame/GameState.h"
#include "game/persistence/TimestampManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/screens/EndGameHeaderGroup.h"
#include "game/screens/EndGameLeaderboard.h"
#include "game/screens/EndGamePvP.h"
#include "game/screens/EndGameScore.h"
#include "game/screens/EndGameScreen.h"
#include "game/screens/EndGameTallies.h"
#include "game/store/CurrencyManager.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

using namespace style;

// The sample run's points. They lie between the two marks the buttons use: 930 above the ghost's
// 3,900 in VERSUS and 170 short of the 5,000 target in ARCADE.
constexpr int kSampleScore = 4830;
const Vec2 kPanelSize{520, 360};

/// A titled panel where the end screen's body stands, and the component that shows it.
template <class Group>
std::pair<Group&, Object&> AddBody(Object& screen, const char* name, std::string_view title) {
    // The component goes on the outer object and everything drawn goes on a child, so the child
    // can be switched off while the component's own object stays active.
    Object& root = AddRect(screen, name, Around(anchor::kCenter, {80, 22}, kPanelSize));
    Object& panel = AddPanel(root, "Panel", Filling());
    AddLabel(panel, "Title", Across(1, -22, 48, 24), title, HeadingText(36));
    return {root.Add<Group>(), panel};
}

// Caption and count both fill the whole row and are kept apart by their left and right alignment.
// Only the count is returned, as the caption stays fixed.
Label& AddRow(Object& panel, const char* name, std::string_view caption, float y) {
    Object& row = AddRect(panel, name, Across(1, y, 48, 40));
    AddLabel(row, "Caption", Filling(), caption, BodyText(28, anchor::kLeft), kMuted);
    return AddLabel(row, "Count", Filling(), "0", NumberText(40, anchor::kRight), kGold);
}

// The count labels are bound in the order Close, Very Close, Perfect, the order in which the
// sample run passes 45, 12 and 3. The rows step down by 58 each, and the total hangs from the
// bottom edge.
EndGameTallyGroup& AddTally(Object& screen) {
    auto [tally, panel] = AddBody<EndGameTallyGroup>(screen, "Tally", "CLOSE CALLS");
    tally.score1Text = AddRow(panel, "Close", "Close", -90);
    tally.score2Text = AddRow(panel, "Very Close", "Very close", -148);
    tally.score3Text = AddRow(panel, "Perfect", "Perfect", -206);
    tally.totalText = AddLabel(panel, "Total", Across(0, 36, 56, 24), {}, NumberText(40));
    return tally;
}

EndGameTallyPlayerVersusGroup& AddVersusTally(Object& screen) {
    auto [tally, panel] = AddBody<EndGameTallyPlayerVersusGroup>(screen, "Versus Tally", "YOU AND THEM");
    // The name panel comes from a structured binding, which a lambda could not capture directly
    // before C++20, so the init capture binds a reference to the same object. The result holds
    // Refs, not references, because std::tie assigns them to the group's fields below.
    const auto pair = [&panel = panel](const char* name, std::string_view caption, float y) {
        Object& row = AddRect(panel, name, Across(1, y, 48, 40));
        AddLabel(row, "Caption", Filling(), caption, BodyText(28, anchor::kCenter), kMuted);
        return std::pair<Ref<Label>, Ref<Label>>{
            AddLabel(row, "Yours", Filling(), "0", NumberText(40, anchor::kLeft), kGold),
            AddLabel(row, "Theirs", Filling(), "0", NumberText(40, anchor::kRight))};
    };
    // The first of each pair is the player's count, on the left in gold, and the second the
    // opponent's, on the right. Swapping the two fields in a tie would swap the sides.
    std::tie(tally.score1Text, tally.score1Text2) = pair("Close", "Close", -90);
    std::tie(tally.score2Text, tally.score2Text2) = pair("Very Close", "Very close", -148);
    std::tie(tally.score3Text, tally.score3Text2) = pair("Perfect", "Perfect", -206);
    tally.total1Text = AddLabel(panel, "Total", Across(0, 64, 40, 24), {}, NumberText(32));
    tally.total1Text2 = AddLabel(panel, "Their Total", Across(0, 24, 40, 24), {}, NumberText(32), kMuted);
    return tally;
}

EndGameArcadeGroup& AddArcade(Object& screen) {
    auto [arcade, panel] = AddBody<EndGameArcadeGroup>(screen, "Arcade", "ARCADE");
    arcade.scoreText = AddLabel(panel, "Score", Across(1, -78, 80, 24), {}, NumberText(72), kGold);
    AddLabel(panel, "High Header", Across(1, -166, 30, 24), "HIGH SCORE", BodyText(24), kMuted);
    arcade.highScoreText = AddLabel(panel, "High Score", Across(1, -196, 40, 24), {}, NumberText(34));
    arcade.rewardHeaderText =
        AddLabel(panel, "Reward Header", Across(0, 84, 30, 24), "NEXT REWARD AT 5,000PTS", BodyText(24), kMuted);
    // The gas-caps counter and the next-reward label share the foot of the panel and would overlap
    // if both were drawn. The counter is handed over as a whole object, so its icon and number
    // switch together.
    Object& reward = AddRect(panel, "Reward", Around(anchor::kBottom, {0, 46}, {220, 52}));
    arcade.gasCapsRewardText = AddCounter(reward, "Gas Caps", Filling(), "icons/gas-cap");
    arcade.rewardGroup = reward;
    arcade.nextRewardText = AddLabel(panel, "Next Reward", Across(0, 30, 48, 24), {}, NumberText(40), kGold);
    // AddIcon gives a component, while this field takes an object to switch, hence the Owner()
    // call.
    arcade.rewardGroup2 = AddIcon(panel, "Badge", At(anchor::kTopRight, {-20, -20}, {40, 40}), "icons/star").Owner();
    return arcade;
}

// The group's two score fields differ in use: scoreText is the large progress line at the top,
// scoreText2 the points of this run below it.
EndGameChallengeGroup& AddChallenge(Object& screen) {
    auto [challenge, panel] = AddBody<EndGameChallengeGroup>(screen, "Challenge", "CHALLENGE");
    challenge.scoreText = AddLabel(panel, "Progress", Across(1, -100, 70, 24), {}, NumberText(56), kGold);
    AddLabel(panel, "Score Header", Across(0, 110, 30, 24), "THIS RUN", BodyText(24), kMuted);
    challenge.scoreText2 = AddLabel(panel, "Score", Across(0, 60, 50, 24), {}, NumberText(40));
    return challenge;
}

EndGameRewardsGroup& AddRewards(Object& screen) {
    auto [rewards, panel] = AddBody<EndGameRewardsGroup>(screen, "Rewards", "REWARDS");
    Object& group = AddRect(panel, "Reward Group", Around(anchor::kCenter, {0, -20}, {240, 120}));
    AddIcon(group, "Box", Around(anchor::kCenter, {0, 12}, {96, 96}), "icons/box-open");
    AddLabel(group, "Caption", Across(0, -30, 30), "A MYSTERY BOX", BodyText(24), kGold);
    rewards.rewardGroup = group;
    return rewards;
}

/// The end screen open with none of its own panels, so that one of the sample panels can stand in their place.
void OpenBare(EndGameScreen& screen) {
    // This comes first because it switches on every child, the sample panels included; done after
    // the lines below, it would bring the hidden panels back. The caller has to hide the sample
    // panels it does not want.
    screen.Owner().SetChildrenActive(true);
    screen.scoreGroup->Hide();
    screen.leaderboardGroup2->Hide();
    screen.pvpGroup2->Hide();
    screen.headerGroup->Hide();
    // Switching off the parent takes away whatever stands beside the category text as well.
    screen.categoryText->Owner().Parent()->SetActive(false);
    for (Object* row : {screen.bottomButtonsLoser, screen.bottomButtonsWinner, screen.bottomButtonsFull})
        row->SetActive(false);
}

void BuildResultPanels(Scene& scene) {
    AddPersistentRoots(scene);
    // The versus panel's hand-over shows the run's picture too.
    AddScreenshots(scene, AddCameraRig(scene).camera);
    AddVersusSet(scene);
    // The buttons reach this component through ScoreManager::i(), so the scene has to hold one
    // before any is pressed.
    scene.Add("Scoring").Add<ScoreManager>();
    Object& safeArea = AddInterface(scene);
    AddEndScreen(safeArea);
    // The screen is looked up by name and used unchecked, so the name has to match the one
    // AddEndScreen gives its root.
    Object& screenRoot = *safeArea.Child("End Screen");
    const Ref<EndGameScreen> screen = screenRoot.Get<EndGameScreen>();
    // The groups are kept as Refs because the button lambdas run after this function has returned
    // and capture by value: a captured Ref copies the handle, whereas a captured C++ reference
    // would copy the component itself.
    const Ref<EndGameTallyGroup> tally = AddTally(screenRoot);
    const Ref<EndGameTallyPlayerVersusGroup> versus = AddVersusTally(screenRoot);
    const Ref<EndGameArcadeGroup> arcade = AddArcade(screenRoot);
    const Ref<EndGameChallengeGroup> challenge = AddChallenge(screenRoot);
    const Ref<EndGameRewardsGroup> rewards = AddRewards(screenRoot);

    // The 8 matches the number of AddTool calls below, so a new button means raising it too.
    const ToolPanel panel = AddToolPanel(scene, "RESULTS", 8);
    panel.status.SetText("A sample run: 45, 12 and 3 close calls");
    const Ref<Label> status = panel.status;
    // Each button shows one panel on the bare end screen, for the sample run.
    const auto open = [=](EndGamePanel* shown) {
        // The run is written afresh on each press, so nothing carries over from the last one.
        // VERSUS, for instance, leaves the game type at ChallengePlayer, and the next open puts it
        // back to Arcade.
        ScoreManager::i()->SetCloseCalls(45, 12, 3);
        GameState::i().PlayerScore = kSampleScore;
        GameState::i().GameType = GameType::Arcade;
        OpenBare(*screen);
        // OpenBare has just activated all five sample panels, so the four others are hidden here.
        // The shown one is left for the button to start with its own arguments.
        for (EndGamePanel* each : std::initializer_list<EndGamePanel*>{tally, versus, arcade, challenge, rewards})
            if (each != shown) each->Hide();
    };
    // Reads the balance when called, so REWARD WON calls it after Show to report the total as it
    // then stands.
    const auto caps = [] { return fmt::format("Gas caps: {}", FormatNumber(CurrencyManager::i()->GasCaps())); };
    AddTool(panel, "TALLY", [=] {
        open(tally);
        tally->Show(true);
        status->SetText("Counting up; it hands over to the score");
    });
    // Passes a press on to whichever counting panel is visible, the versus panel being asked
    // first. It skips open, which would reset the run and hide the panel that is counting.
    AddTool(panel, "SKIP", [=] {
        if (versus->IsVisible()) {
            versus->Pressed();
            return status->SetText("Skipped to the versus panel");
        }
        if (!tally->IsVisible()) return status->SetText("Nothing is counting");
        tally->Pressed();
        status->SetText("Skipped to the score");
    });
    AddTool(panel, "VERSUS", [=] {
        open(versus);
        // Has to follow open, which sets the type to Arcade.
        GameState::i().GameType = GameType::ChallengePlayer;
        auto goal = std::make_shared<ChallengeInfo>(ChallengeType::Player, "Beat Dusty");
        goal->key = "Sample Ghost";
        goal->opponentName = "DUSTY";
        goal->opponentSkillLevel = 2;
        ChallengeManager::i()->SetChallenge(goal);
        auto ghost = std::make_shared<PlayerChallengeInfo>();
        ghost->score = 3900;
        ghost->playerName = "DUSTY";
        // Goal and ghost are both in place before Show, so the panel starts with an opponent on
        // 3,900 against the player's 4,830.
        ChallengeManager::i()->SetPlayerChallenge(ghost);
        versus->Show(true);
        status->SetText("Against a ghost of 3,900pts; it hands over to the versus panel");
    });
    AddTool(panel, "ARCADE", [=] {
        open(arcade);
        // Clears the reward that an earlier REWARD WON press may have left, so that this case
        // shows a target still to be reached.
        ChallengeManager::i()->SetArcadeReward(false, {});
        ChallengeManager::i()->SetNextArcadeScore(5000);
        arcade->Show(kSampleScore, true);
        status->SetText("The target is not beaten");
    });
    AddTool(panel, "REWARD WON", [=] {
        open(arcade);
        // The reward text carries the amount before the colon and its kind after it, here 250 gas
        // caps. The next target is not set, so it keeps the value an earlier button gave it.
        ChallengeManager::i()->SetArcadeReward(true, "250:GasCaps");
        arcade->Show(kSampleScore, true);
        status->SetText(caps() + "; the 250 won are credited once for the run");
    });
    AddTool(panel, "COUNTDOWN", [=] {
        open(arcade);
        ChallengeManager::i()->SetArcadeReward(false, {});
        ChallengeManager::i()->SetNextArcadeScore(-1);
        // The stamp is counted back from the moment of the press, so each press starts with 175
        // seconds gone, however long the scene has been open.
        TimestampManager::i()->StampTime("Arcade Reward", Clock::LocalNow().AddSeconds(-175));
        arcade->Show(kSampleScore, false);
        status->SetText("A reward was won 175 seconds ago");
    });
    AddTool(panel, "CHALLENGE", [=] {
        open(challenge);
        auto goal = std::make_shared<ChallengeInfo>(ChallengeType::Regular, "Close Shave");
        goal->key = "Sample Close Calls";
        // Has to be the same word that LogEvent is given below, or the logged calls would not
        // belong to this goal. In this goal score is a count of close calls, not points: 3 logged
        // of 5 wanted.
        goal->targetType = "CLOSE_CALLS";
        goal->score = 5;
        ChallengeManager::i()->SetChallenge(goal);
        // Logged after the new goal is set, so that the three calls go to it and not to the goal
        // of an earlier press.
        ChallengeManager::i()->LogEvent("CLOSE_CALLS", 3, false);
        challenge->Show(kSampleScore);
        status->SetText("Three close calls of five");
    });
    AddTool(panel, "REWARDS", [=] {
        open(rewards);
        rewards->Show(true);
        status->SetText("The reward group opens with the panel");
    });
}

}  // namespace

void RegisterResultPanelsScene() { RegisterScene("Result Panels", BuildResultPanels); }

}  // namespace velo
