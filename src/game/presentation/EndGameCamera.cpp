/*
 * Shows and hides the panel by switching its children, and takes the crash picture with a flash
 * and an analytics event.
 */
#include "game/presentation/EndGameCamera.h"

#include "game/services/CVNAnalytics.h"
#include "game/services/ScreenshotManager.h"
#include "game/store/BoostManager.h"
#include "game/store/CurrencyManager.h"

namespace velo {

void EndGameCamera::SetVisible(bool visible) {
    Owner().SetChildrenActive(visible);
    visible_ = visible;
}

void EndGameCamera::TakeScreenshot() {
    ScreenshotManager::i()->TakeSceneShot(ScreenshotManager::kCrash);
    ScreenshotManager::i()->WhiteFlash();
    CVNAnalytics::TrackEvent("Take Picture Pressed", {{"Gas Caps", std::to_string(CurrencyManager::i()->GasCaps())},
                                                      {"Boosts", std::to_string(BoostManager::i()->Boosts())}});
    // Hiding the controls is what keeps the button from being pressed again before the next Show.
    Hide();
}

}  // namespace velo
