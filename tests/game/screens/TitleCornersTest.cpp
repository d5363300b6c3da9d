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

TEST_F(TitleCorners, FullscreenButtonRegainsItsSizeAfterAnInterruptedShrink) {
    OpenMenu();
    FullscreenButtonUI& button = *FullscreenButtonUI::i();
    button.Hide(true);
    RunFor(0.4f);
    ASSERT_LT(button.Owner().LocalScale().x, 0.5f);
    button.Show();
    RunFor(1);
    EXPECT_TRUE(button.Visible());
    EXPECT_EQ(button.Owner().LocalScale().x, 1);
}

using TitleNotification = GameFixture;

TEST_F(TitleNotification, FetchedBeforeTheTitleIsShownOnceAndDoesItsAction) {
    for (const std::string action : {"0", "1", "1 and a half"}) {
        SCOPED_TRACE(action);
        Start("Warning");
        CVN::Cloud::i()->remoteConfig = {{"TitleNotificationHeader", "News"},
                                         {"TitleNotificationMessage", "A new road has opened"},
                                         {"TitleNotificationButton", "Look"},
                                         {"TitleNotificationButtonAction", action}};
        CVN::Cloud::connectedToServerEvent.Raise();
        Do("until text \"A new road\"\nwait 1\ntap text LOOK\nuntil gone NEWS 1");
        EXPECT_EQ(driver->Opened().has_value(), action != "1");

        World::Current().LoadSceneNow("Title");
        Do("until targets has Quit 10\nexpect texts lacks NEWS");
    }
}

}  // namespace
}  // namespace velo
