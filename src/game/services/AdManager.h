#pragma once

#include <functional>
#include <string>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// Interstitials between runs and rewarded videos that pay map rewards. An interstitial is skipped for a while after a
/// rewarded video; the game is silent while any ad plays. Whoever shows an interstitial first asks
/// `PackManager::HasBoughtSomething`.
class AdManager : public SingletonScript<AdManager> {
public:
    using FinishedVideoPlaybackDelegate = std::function<void()>;

    int interstitialCooldownAfterRewardedVideoSeconds = 600;
    std::string applicationKey;  ///< From the settings.
    bool showingAd = false;
    bool showingRewardedVideoAd = false;
    bool rewardedVideoAvailable = false;
    int playsSinceInterstitial = 0;
    int playsSinceIncentivizedVideoShow = 0;
    int incentivizedVideoDelay = 5;
    float lastVideoShowTime = 0;

    void CacheInterstitial();
    void ShowInterstitial(const std::string& placementName);
    /// The callback runs once at most: when the video has paid, or at once when none is available.
    void ShowRewardedVideo(FinishedVideoPlaybackDelegate callbackFunction, const std::string& placement);
    void CacheRewardedVideo() {}

    /// This installation has an ad service at all.
    static bool ServiceAvailable();
    bool RewardedVideoAvailable() const { return rewardedVideoAvailable; }
    bool ShowingInterstitial() const { return showingAd; }
    bool ShowingVideo() const { return showingRewardedVideoAd; }
    int PlaysSinceInterstitial() const { return playsSinceInterstitial; }
    bool ShouldShowRewardedVideoAd() const {
        return incentivizedVideoDelay == 0 || playsSinceIncentivizedVideoShow >= incentivizedVideoDelay;
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnNewGame(GameType, bool) { ++playsSinceInterstitial, ++playsSinceIncentivizedVideoShow; }
    void OnConnected();
    void OnRewarded();

    FinishedVideoPlaybackDelegate finishedVideoPlaybackDelegate_;
};

}  // namespace velo
