/*
 * Imitates an ad service with placeholders that the game draws, and reports their course to a
 * listener. Requests and closings are posted to MainQueue, so the listener is never called from
 * inside a request. The flags `ready` and `showing` are shared by the posted tasks, which let one
 * ad show at a time.
 */
#include "platform/services/Ads.h"

#include "platform/system/Config.h"
#include "platform/system/MainQueue.h"

namespace velo::Ads {
namespace {

Listener listener;
Placeholder placeholder;
bool enabled = false;
bool ready = false;    ///< An interstitial is loaded.
bool showing = false;  ///< A placeholder is on screen.

template <class Handler, class... Args>
void Report(const Handler& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace

void SetListener(Listener value) { listener = std::move(value); }
void SetPlaceholder(Placeholder value) { placeholder = std::move(value); }

void Initialise(const std::string&) {
    enabled = Config::Text("ads.placeholder") == "on";
    ready = false;
    MainQueue::Post([] { Report(listener.availabilityChanged, enabled); });
}

bool Enabled() { return enabled; }

// Success is not reported: the caller learns of it from `InterstitialReady`. A load while disabled
// reports a failure.
void LoadInterstitial() {
    MainQueue::Post([] {
        ready = enabled;
        if (!ready) Report(listener.interstitialLoadFailed, std::string("No ad is available"));
    });
}

bool InterstitialReady() { return ready; }

bool IsPlacementCapped(const std::string&) { return false; }

void ShowInterstitial(const std::string& placement) {
    MainQueue::Post([placement] {
        // Checked in the posted task, so of two requests made in one turn the second finds the
        // first one's ad showing and fails.
        if (!ready || !placeholder || showing) {
            return Report(listener.interstitialShowFailed, std::string("No interstitial is ready"));
        }
        ready = false;
        showing = true;
        Report(listener.interstitialShown);
        placeholder(Kind::Interstitial, placement, [](bool) {
            MainQueue::Post([] {
                showing = false;
                Report(listener.interstitialClosed);
            });
        });
    });
}

void ShowRewardedVideo(const std::string& placement) {
    MainQueue::Post([placement] {
        // A rewarded video needs no load beforehand, so `ready` plays no part.
        if (!enabled || !placeholder || showing) {
            return Report(listener.rewardedVideoShowFailed, std::string("No rewarded video is available"));
        }
        showing = true;
        Report(listener.rewardedVideoOpened);
        placeholder(Kind::RewardedVideo, placement, [placement](bool watched) {
            MainQueue::Post([placement, watched] {
                showing = false;
                // The reward comes before the closing, so it is known by the time the listener
                // resumes the game.
                if (watched) Report(listener.rewarded, placement);
                Report(listener.rewardedVideoClosed);
            });
        });
    });
}

void SetPaused(bool) {}

}  // namespace velo::Ads
