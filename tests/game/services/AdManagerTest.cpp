/*
 * Checks when ads appear, when rewards are paid and how the sound follows. StartWith chooses
 * between the default setup, which has no ads to show, and placeholder ads that a script can close
 * by tapping their buttons. Each interstitial is cached before it is shown.
 */
#include "engine/audio/AudioListener.h"
#include "game/persistence/TimestampManager.h"
#include "game/services/AdManager.h"
#include "platform/system/Clock.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class Ads : public GameFixture {
protected:
    void StartWith(bool placeholders) {
        // Has to be on disk before Start, so that the game finds the setting as it opens.
        if (placeholders) WriteFileAtomically(data.Location() / "Settings.json", R"({"ads": {"placeholder": "on"}})");
        Start("Title");
        Do("skip-onboarding\nuntil targets has Store 20");
    }
    static AdManager& Manager() { return *AdManager::i(); }
    static void WatchedVideoSecondsAgo(int seconds) {
        TimestampManager::i()->StampTime("LastWatchedRewardedMapBox", Clock::LocalNow().AddSeconds(-seconds));
    }
};

TEST_F(Ads, NoneIsAvailableByDefaultAndAVideoOfferPaysAtOnce) {
    StartWith(false);
    EXPECT_FALSE(Manager().RewardedVideoAvailable());
    int paid = 0;
    // With no video to play, the reward is given before the call returns, and the failure still
    // reaches the analytics.
    Manager().ShowRewardedVideo([&paid] { ++paid; }, "OptionalVideoReward");
    EXPECT_EQ(paid, 1);
    Manager().CacheInterstitial();
    Manager().ShowInterstitial("In Game");
    Do("wait 0.5\nexpect texts lacks \"AD PLACEHOLDER\"\nexpect analytics has show_rewarded_vid_failed");
    EXPECT_FALSE(Manager().ShowingInterstitial());
}

TEST_F(Ads, AnInterstitialSilencesTheGameUntilItIsClosed) {
    StartWith(true);
    Manager().CacheInterstitial();
    Do("wait 0.1");
    Manager().ShowInterstitial("In Game");
    Do("until text \"AD PLACEHOLDER\" 2\nexpect texts has \"In Game\"\nexpect analytics has show_ad");
    EXPECT_TRUE(Manager().ShowingInterstitial());
    EXPECT_EQ(AudioListener::Volume(), 0);
    Do("wait 1\ntap text CLOSE\nuntil gone \"AD PLACEHOLDER\" 2\nwait 0.1");
    EXPECT_FALSE(Manager().ShowingInterstitial());
    EXPECT_EQ(AudioListener::Volume(), 1);
}

TEST_F(Ads, ARecentRewardedVideoSkipsTheInterstitialForTheCooldown) {
    StartWith(true);
    // A video 100 seconds ago lies inside a cooldown of 600 and suppresses the ad; 700 lies
    // outside it. A cooldown of 0 suppresses nothing, and -1 stands for no video at all.
    for (const auto& [secondsAgo, cooldown, shown] :
         {std::tuple{100, 600, false}, {700, 600, true}, {100, 0, true}, {-1, 600, true}}) {
        if (secondsAgo >= 0) {
            WatchedVideoSecondsAgo(secondsAgo);
        } else {
            // The stamp from the case before, 100 seconds old, would otherwise remain and suppress
            // this ad.
            TimestampManager::i()->ClearStamp("LastWatchedRewardedMapBox");
        }
        Manager().interstitialCooldownAfterRewardedVideoSeconds = cooldown;
        Manager().CacheInterstitial();
        Do("wait 0.1");
        Manager().ShowInterstitial("In Game");
        Do("wait 0.5");
        EXPECT_EQ(Manager().ShowingInterstitial(), shown) << secondsAgo << " " << cooldown;
        if (shown) Do("wait 0.5\ntap text CLOSE\nuntil gone \"AD PLACEHOLDER\" 2\nwait 0.1");
    }
    Do("expect analytics has skip_ad");
}

TEST_F(Ads, ARewardedVideoPaysOnceWhenWatchedToItsEndAndNotWhenSkipped) {
    StartWith(true);
    ASSERT_TRUE(Manager().RewardedVideoAvailable());
    for (const auto& [button, expected] : {std::pair{"FINISH", 1}, {"SKIP", 0}}) {
        // Starts at 0 for each button, so the SKIP pass is not credited with the reward from
        // FINISH.
        int paid = 0;
        Manager().ShowRewardedVideo([&paid] { ++paid; }, "OptionalVideoReward");
        Do("until text \"REWARDED VIDEO\" 2\nwait 1");
        EXPECT_EQ(AudioListener::Volume(), 0);
        // The leading std::string is needed, as two character pointers cannot be added.
        Do(std::string("tap text ") + button + "\nuntil gone \"REWARDED VIDEO\" 2\nwait 0.1");
        EXPECT_EQ(paid, expected) << button;
        EXPECT_EQ(AudioListener::Volume(), 1);
        EXPECT_FALSE(Manager().ShowingVideo());
    }
}

}  // namespace
}  // namespace velo
