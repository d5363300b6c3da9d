/*
 * Shows a labelled dialog in place of an ad and hands the ad service's callback one answer, from a
 * button or, failing that, from destruction.
 */
#include "game/services/AdPlaceholder.h"

#include <utility>

#include "engine/ui/Label.h"
#include "game/ui/DialogManager.h"
#include "platform/services/Ads.h"

namespace velo {

void AdPlaceholder::Provide() {
    Ads::SetPlaceholder([](Ads::Kind kind, const std::string& placement, std::function<void(bool)> closed) {
        const char* path = kind == Ads::Kind::Interstitial ? kInterstitialPath : kVideoPath;
        AdPlaceholder& ad = *DialogManager::Place(path).Get<AdPlaceholder>();
        ad.closed_ = std::move(closed);
        ad.placementText->SetText(placement);
        ad.Show();
    });
}

void AdPlaceholder::Answer(bool watched) {
    if (!closed_) return;
    // Emptying closed_ before the call means a second press, or OnDestroy later, finds nothing to
    // answer.
    std::exchange(closed_, {})(watched);
    Hide();
}

void AdPlaceholder::OnDestroy() {
    if (closed_) std::exchange(closed_, {})(false);
}

}  // namespace velo
