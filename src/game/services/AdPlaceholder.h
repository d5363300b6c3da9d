#pragma once

#include <functional>

#include "game/ui/Dialog.h"

namespace velo {

/// The desktop's stand-in of an ad: a labelled panel over everything. It answers the ad service once: closed, with
/// whether a video was watched to its end, and not watched when it goes without an answer.
class AdPlaceholder : public Dialog {
public:
    static constexpr const char* kInterstitialPath = "Ads/Interstitial Placeholder";
    static constexpr const char* kVideoPath = "Ads/Rewarded Video Placeholder";

    Ref<Label> placementText;

    /// Installs the placeholder in the ad service.
    static void Provide();

    void FinishPressed() { Answer(true); }
    void ClosePressed() { Answer(false); }

private:
    void OnDestroy() override;
    void Answer(bool watched);

    std::function<void(bool)> closed_;
};

}  // namespace velo
