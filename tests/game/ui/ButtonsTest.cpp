/*
 * Sends touches to interface buttons and dialogs and counts the presses that arrive. Most tests
 * place one button in the middle of the window, reached by position 0.5 0.5 or by the name Go, and
 * read the count from the fixture's inbox. The count is running, so a test either sets it back to
 * zero or expects the sum so far. The later tests cover which buttons can be reached while a
 * dialog is open.
 */
#include "engine/ui/Label.h"
#include "game/frame/PauseManager.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogButton.h"
#include "game/ui/DialogManager.h"
#include "game/ui/OneButtonDialog.h"
#include "game/ui/UIButtonSlider.h"
#include "game/ui/UIScrollingButton.h"
#include "game/ui/UIToggleButton.h"
#include "support/InterfaceFixture.h"

namespace velo {
namespace {

using Buttons = InterfaceFixture;

TEST_F(Buttons, AClickBeginsAndEndsOnTheButton) {
    UIButton& button = AddButton();
    // Sliding off and back before lifting still counts, but sliding on from outside does not. In
    // the last case the app goes to the background with the finger down, and that press is
    // dropped.
    const struct {
        const char* gesture;
        int clicks;
    } cases[] = {
        {"tap 0.5 0.5", 1},
        {"tap 0.5 0.5\ntap 0.5 0.5", 2},
        {"touch 0 0.5 0.5\ntouch 0 0.9 0.5\nlift 0", 0},
        {"touch 0 0.5 0.5\ntouch 0 0.9 0.5\ntouch 0 0.5 0.5\nlift 0", 1},
        {"touch 0 0.9 0.5\ntouch 0 0.5 0.5\nlift 0", 0},
        {"touch 0 0.5 0.5\nbackground\nforeground", 0},
    };
    for (const auto& [gesture, clicks] : cases) {
        inbox->presses = 0;
        Do(gesture);
        RunFor(0.1f);
        EXPECT_EQ(inbox->presses, clicks) << gesture;
        // The button must be back to its plain colour after every gesture, including those that
        // gave no click.
        EXPECT_EQ(button.GetComponent<Renderer>()->SharedMaterial()->MainColor(), kWhite) << gesture;
    }
}

TEST_F(Buttons, APressThatIsCutShortIsForgottenAndTheButtonWorksAgain) {
    UIButton& button = AddButton();
    // Each entry puts the button out of use with false and back into use with true.
    const std::function<void(bool)> switches[] = {
        [&button](bool on) { on ? button.Show() : button.Hide(true); },
        [&button](bool on) { button.Owner().SetActive(on); },
        [&button](bool on) { button.SetAcceptsInput(on); },
    };
    // The waits and the delay after appearing must work even with the game's time slowed for a
    // pause.
    Time::SetScale(PauseManager::kPausedTimeScale);
    for (const auto& set : switches) {
        inbox->presses = 0;
        // The button is switched off under the finger, so the lift and the next tap arrive while
        // it is out of use. Neither may count, then or after its return.
        Do("touch 0 0.5 0.5");
        set(false);
        Do("lift 0\ntap 0.5 0.5");
        set(true);
        // The first tap comes too soon after it has appeared, and the second is elsewhere.
        Do("tap 0.5 0.5\nwait 0.3\ntap 0.9 0.9\nwait 0.1");
        EXPECT_EQ(inbox->presses, 0);
        Do("tap object Go\nwait 0.1");
        EXPECT_EQ(inbox->presses, 1);
    }
}

TEST_F(Buttons, ADragGivesUpAListsButtonForGood) {
    AddButton<UIScrollingButton>();
    // Moving 0.01 of the width ends the press even though the finger comes back before lifting.
    // The 0.002 in the second gesture is small enough to remain a click.
    Do("touch 0 0.5 0.5\ntouch 0 0.51 0.5\ntouch 0 0.5 0.5\nlift 0\nwait 0.1");
    EXPECT_EQ(inbox->presses, 0);
    Do("touch 0 0.5 0.5\ntouch 0 0.502 0.5\nlift 0\nwait 0.1");
    EXPECT_EQ(inbox->presses, 1);
}

TEST_F(Buttons, AToggleKeepsItsPictureThroughACancelledPress) {
    auto& toggle = AddButton<UIToggleButton>([](UIToggleButton& button) {
        button.textures = {RequireSprite("ui/toggle-off")->Picture()};
        button.textureAlt = RequireSprite("ui/toggle-on")->Picture();
    });
    // The first tap turns the toggle on. The second press slides off and is cancelled, so both the
    // state and the picture must stay as the tap left them.
    Do("tap object Go\ntouch 0 0.5 0.5\ntouch 0 0.9 0.5\nlift 0\nwait 0.1");
    EXPECT_TRUE(toggle.Toggled());
    EXPECT_EQ(toggle.GetComponent<Renderer>()->SharedMaterial()->MainTexture(), toggle.textureAlt);
}

TEST_F(Buttons, ASlidingButtonIsDeafUntilItIsHome) {
    UIButton& button = AddButton<UIButton>([](UIButton& go) { go.AddComponent<UIButtonSlider>().offset = kUp; });
    button.Show();
    // Half a second in, the button is still sliding and is no target. It becomes one on reaching
    // its own place, at height 0.
    Do("wait 0.5\nexpect targets lacks Go\nuntil targets has Go 1");
    EXPECT_EQ(button.Owner().Position().y, 0);
}

TEST_F(Buttons, APinnedButtonFollowsTheWindow) {
    AddButton<UIButton>([](UIButton& button) { PinToCorner(button.Owner(), anchor::kTopRight, {180, 72}); });
    // Narrower than 4:3, the corner is that of the 4:3 layout across the window's middle: 180 and 72 units in from it
    // are 135 and 54 pixels, from 630 pixels up.
    Do("resize 720x720\nwait 0.1\ntap 0.8125 0.8\nwait 0.1");
    // The tap is at 720 - 135 = 585 and 630 - 54 = 576 pixels, which are 0.8125 and 0.8 of 720.
    EXPECT_EQ(inbox->presses, 1);
}

TEST_F(Buttons, DialogsAnswerInAPauseAndBlockWhatIsBehindUntilTheLastHasClosed) {
    AddButton();
    Time::SetScale(PauseManager::kPausedTimeScale);
    Dialog& notice = DialogManager::i()->ShowOneButtonDialog("Notice", "Beneath", "Ok");
    Dialog& question = DialogManager::i()->ShowTwoButtonDialog("Leave Match", "Are you sure?", "Leave", "Cancel");
    question.SetEvent(1, inbox->Owner(), "Pressed");
    Do("wait 0.7\nexpect texts has \"LEAVE MATCH\"\nexpect texts has \"Are you sure?\"");
    // Three taps may add only one press. The first falls where Go lies behind the dialogs and must
    // not get through.
    Do("tap 0.5 0.5\ntap object \"Button 1\"\ntap text CANCEL\nwait 0.1");
    EXPECT_EQ(inbox->presses, 1);

    question.Hide();
    // The notice is still open beneath, so Go stays blocked until that one is hidden too.
    EXPECT_TRUE(DialogManager::IsVisible());
    Do("expect targets lacks Go");
    notice.Hide();
    EXPECT_FALSE(DialogManager::IsVisible());
    Do("tap object Go\nwait 0.1");
    EXPECT_EQ(inbox->presses, 2);
}

TEST_F(Buttons, AFlatDialogShutsOutTheCanvasUntilItIsClosed) {
    style::AddButton(*panel, "Canvas Button", style::At(anchor::kTop, {}, style::kButtonSize), "TOP");
    Do("wait 0.1\nexpect targets has Canvas");
    const auto build = [](Object& root) {
        root.SetLocalPosition({0, 0, kDialogDepth});
        root.Add<OneButtonDialog>();
        AddUIButton<DialogButton>(root, "Cancel Button", {}, {"OK"}, nullptr, {});
    };
    Instantiate({"Notice", build}, flat);
    // The canvas button stops being a target while the dialog is up, and returns within a second
    // of its closing.
    Do("wait 0.6\nexpect targets lacks Canvas\ntap object \"Cancel Button\"\nuntil targets has Canvas 1");
    EXPECT_FALSE(DialogManager::IsVisible());
}

}  // namespace
}  // namespace velo
