/*
 * Shows interstitials and rewarded videos, and keeps the game's sound and counters in step with
 * them. OnEnable registers the listener through which the ad service reports back, and OnDisable
 * takes it away. ShowRewardedVideo stores the caller's callback, which waits there until the
 * service reports a reward, a closing or a failure to show. Interstitials are held back for a
 * while after a rewarded video, by a cooldown that the remote configuration can change.
 */
#include "game/services/AdManager.h"

#include "engine/core/Time.h"
#include "game/frame/GameManager.h"
#include "game/persistence/Cloud.h"
#include "game/presentation/Audibility.h"
#include "game/services/AdPlaceholder.h"
#include "game/services/CVNAnalytics.h"
#include "game/store/RewardManager.h"
#include "platform/services/Ads.h"
#include "platform/system/Log.h"

namespace velo {

void AdManager::OnStart() { Ads::Initialise(applicationKey); }

void AdManager::OnEnable() {
    Ads::SetListener({
        .interstitialShown =
            [this] {
                showingAd = true;
                Audibility::Set(Audibility::Reason::Ad, true);
            },
        .interstitialClosed =
            [this] {
                showingAd = false;
                Audibility::Set(Audibility::Reason::Ad, false);
                // The next interstitial is loaded as soon as one closes, to be ready for the next
                // showing.
                CacheInterstitial();
            },
        .interstitialLoadFailed =
            [](const std::string& error) {
                CVNAnalytics::TrackEvent("Show Ad Failed", {{"Description", error}});
                Log::Info("Interstitial failed to load: {}", error);
            },
        .interstitialShowFailed = [](const std::string& error) { Log::Info("Interstitial failed to show: {}", error); },
        .rewardedVideoOpened =
            [this] {
                Log::Info("vid started");
                showingRewardedVideoAd = true;
                Audibility::Set(Audibility::Reason::Ad, true);
            },
        .rewardedVideoClosed =
            [this] {
                Log::Info("vid ended");
                showingRewardedVideoAd = false;
                Audibility::Set(Audibility::Reason::Ad, false);
                // Closing drops the callback, so a video left before its reward was reported pays
                // nothing.
                finishedVideoPlaybackDelegate_ = {};
            },
        .rewarded = [this](const std::string&) { OnRewarded(); },
        .rewardedVideoShowFailed =
            [this](const std::string& error) {
                // The video never played, so its callback is dropped without being called.
                finishedVideoPlaybackDelegate_ = {};
                Log::Info("Rewarded video failed to show: {}", error);
            },
        .availabilityChanged = [this](bool available) { rewardedVideoAvailable = available; },
    });
    AdPlaceholder::Provide();
    Listen(GameManager::newGameEvent, &AdManager::OnNewGame);
    Listen(CVN::Cloud::connectedToServerEvent, &AdManager::OnConnected);
}

void AdManager::OnDisable() {
    // The listener's functions hold this object, so an empty one takes their place before the
    // object goes out of use.
    Ads::SetListener({});
    Ads::SetPlaceholder({});
    // With the listener gone, the end of a running ad is no longer heard of here, so the sound is
    // given back now.
    if (showingAd || showingRewardedVideoAd) Audibility::Set(Audibility::Reason::Ad, false);
}

void AdManager::OnApplicationPause(bool paused) { Ads::SetPaused(paused); }

void AdManager::OnConnected() {
    // The present value is also the default, so a configuration without this key leaves the
    // cooldown as it was.
    interstitialCooldownAfterRewardedVideoSeconds = static_cast<int>(CVN::Cloud::i()->GetRemoteConfigLong(
        "InterstitialCooldownAfterRewardedVideoSeconds", interstitialCooldownAfterRewardedVideoSeconds));
}

bool AdManager::ServiceAvailable() { return Ads::Enabled(); }

void AdManager::CacheInterstitial() {
    if (!Ads::InterstitialReady()) Ads::LoadInterstitial();
}

void AdManager::ShowInterstitial(const std::string& placementName) {
    if (Ads::IsPlacementCapped(placementName)) return;
    const int seconds = RewardManager::i()->SecondsSinceLastWatchedRewardedVideo();
    // With a cooldown of 60, an interstitial 20 seconds after a rewarded video is skipped, and one
    // at 60 is shown. Zero or less doesn't count as a recent video.
    if (seconds > 0 && seconds < interstitialCooldownAfterRewardedVideoSeconds) {
        CVNAnalytics::TrackEvent("Skip Ad",
                                 {{"Current Time", std::to_string(seconds)},
                                  {"Cooldown Time", std::to_string(interstitialCooldownAfterRewardedVideoSeconds)}});
        return;
    }
    Ads::ShowInterstitial(placementName);
    playsSinceInterstitial = 0;
    CVNAnalytics::TrackEvent("Show Ad", {{"Placement", placementName}});
}

void AdManager::ShowRewardedVideo(FinishedVideoPlaybackDelegate callbackFunction, const std::string& placement) {
    if (rewardedVideoAvailable) {
        // Stored before the video is asked for, so that it is in place whenever the listener
        // reports.
        finishedVideoPlaybackDelegate_ = std::move(callbackFunction);
        Ads::ShowRewardedVideo(placement);
        CVNAnalytics::TrackEvent("Show Rewarded Video", {{"Placement", placement}});
        return;
    }
    CVNAnalytics::TrackEvent("Show Rewarded Vid Failed", {{"Placement", placement}});
    playsSinceIncentivizedVideoShow = 0;
    // With no video available, the callback runs at once, and the counter and time are set as they
    // are after a reward.
    if (callbackFunction) callbackFunction();
    lastVideoShowTime = Time::SinceSceneLoad();
}

// The stored callback is emptied before it is called, so it may itself ask for another video
// without losing the new callback.
void AdManager::OnRewarded() {
    playsSinceIncentivizedVideoShow = 0;
    // Once only: a second report of the same video pays nothing.
    if (FinishedVideoPlaybackDelegate callback = std::exchange(finishedVideoPlaybackDelegate_, {})) callback();
    lastVideoShowTime = Time::SinceSceneLoad();
}

}  // namespace velo
