#pragma once

#include <functional>
#include <string>

/// The platform's ad service. On the desktop none is available unless the setting "ads.placeholder" is "on"; then
/// every ad is a labelled placeholder that the game draws, and the service reports every event of a real one. Main
/// thread only; every answer comes on a later turn of the main loop.
namespace velo::Ads {

/// What the service reports. Any of them may be empty.
struct Listener {
    std::function<void()> interstitialShown, interstitialClosed;
    std::function<void(const std::string&error)> interstitialLoadFailed, interstitialShowFailed;
    std::function<void()> rewardedVideoOpened, rewardedVideoClosed;
    std::function<void(const std::string& placement)> rewarded;
    std::function<void(const std::string& error)> rewardedVideoShowFailed;
    std::function<void(bool available)> availabilityChanged;
};

enum class Kind { Interstitial, RewardedVideo };

/// Draws a placeholder ad and answers once it is closed: `watched` when a video was seen to its end.
using Placeholder =
    std::function<void(Kind kind, const std::string& placement, std::function<void(bool watched)> closed)>;

void SetListener(Listener value);
void SetPlaceholder(Placeholder value);

void Initialise(const std::string& applicationKey);
/// Whether this installation shows placeholders at all.
bool Enabled();
void LoadInterstitial();
bool InterstitialReady();
bool IsPlacementCapped(const std::string& placement);
void ShowInterstitial(const std::string& placement);
void ShowRewardedVideo(const std::string& placement);
void SetPaused(bool paused);

}  // namespace velo::Ads
