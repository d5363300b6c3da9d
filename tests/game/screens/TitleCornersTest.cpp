/*
 * Checks the title screen's corner buttons and the notification built from the remote
 * configuration. OpenMenu starts the game and waits until the mute button can be tapped, so a
 * second call within a test shows what was stored between starts. The size test reads the button's
 * live scale at chosen moments of its animations.
 */
#include "game/persistence/Cloud.h"
#include "game/presentation/MusicManager.h"
#include "game/screens/CornerButtons.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class TitleCorners : public GameFixture {
protected:
    void OpenMenu() {
        Start("Title");
        Do("until targets has \"Mute Button\" 10");
        RunFor(0.6f);
    }
};

TEST_F(TitleCorners, MuteShowsTheStoredState) {
    OpenMenu();
    EXPECT_TRUE(MuteButtonUI::i()->Toggled());
    Do("tap object \"Mute Button\"\nwait 0.1");
    EXPECT_FALSE(MusicManager::i()->PlayMusic());
    EXPECT_FALSE(MuteButtonUI::i()->Toggled());

    OpenMenu();
    EXPECT_FALSE(MuteButtonUI::i()->Toggled());
    Do("tap object \"Mute Button\"\nwait 0.1");
    EXPECT_TRUE(MusicManager::i()->PlayMusic());
    EXPECT_TRUE(MuteButtonUI::i()->Toggled());
}

TEST_F(TitleCorners, FullscreenButtonKeepsTheSizeAnInterruptedBounceOrShrinkHadReached) {
    OpenMenu();
    FullscreenButtonUI& button = *FullscreenButtonUI::i();
    const auto size = [&button] { return button.Owner().LocalScale().x; };
    ASSERT_FLOAT_EQ(size(), 1);

    // Shown again while it shrinks: it bounces in only to the size the shrink had reached.
    button.Hide(true);
    RunFor(0.4f);
    const float shrunk = size();
    // The rest depends on this: the shrink must be well under way, or the next Show would begin
    // near full size and prove little.
    ASSERT_LT(shrunk, 0.5f);
    button.Show();
    RunFor(1);
    EXPECT_TRUE(button.Visible());
    EXPECT_FLOAT_EQ(size(), shrunk);

    // Hidden while it bounces in: it shrinks from there and, once hidden, has that size back for the next bounce.
    button.Show();
    RunFor(0.1f);
    const float grown = size();
    // A bounce begins small, so after 0.1 seconds the scale is still under nine tenths of its
    // goal. Hide then interrupts it there.
    ASSERT_LT(grown, shrunk * 0.9f);
    button.Hide(true);
    RunFor(1);
    EXPECT_FALSE(button.Visible());
    EXPECT_FLOAT_EQ(size(), grown);
    button.Show();
    RunFor(1);
    EXPECT_FLOAT_EQ(size(), grown);
}

using TitleNotification = GameFixture;

TEST_F(TitleNotification, FetchedBeforeTheTitleIsShownOnceAndDoesItsAction) {
    // With "1" nothing is opened, while "0" and "1 and a half" both open something: text that
    // merely begins with 1 does not count as 1.
    for (const std::string action : {"0", "1", "1 and a half"}) {
        SCOPED_TRACE(action);
        Start("Warning");
        CVN::Cloud::i()->remoteConfig = {{"TitleNotificationHeader", "News"},
                                         {"TitleNotificationMessage", "A new road has opened"},
                                         {"TitleNotificationButton", "Look"},
                                         {"TitleNotificationButtonAction", action}};
        // Raised while Warning is still the scene, so the message has to be kept until the title
        // appears.
        CVN::Cloud::connectedToServerEvent.Raise();
        Do("until text \"A new road\"\nwait 1\ntap text LOOK\nuntil gone NEWS 1");
        EXPECT_EQ(driver->Opened().has_value(), action != "1");

        World::Current().LoadSceneNow("Title");
        Do("until targets has Quit 10\nexpect texts lacks NEWS");
    }
}

}  // namespace
}  // namespace velo
