/*
 * Shows the player's gas cap total on the title screen and keeps it current. Show restarts the
 * slide and sets the total at once; afterwards OnFrame polls CurrencyManager and lets the counter
 * run to a changed total. Hide stops the slide and puts the text back at rest, and a press opens
 * the store and hides the counter.
 */
#include "game/store/GasCapsTitleUI.h"

#include "engine/ui/Label.h"
#include "game/screens/TitleManager.h"
#include "game/store/CurrencyManager.h"
#include "game/ui/UICountingText2.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

constexpr float kSlideSeconds = 0.8f;

}  // namespace

void GasCapsTitleUI::OnCreate() {
    // Read before Hide, which writes home_ back to the text.
    if (textTrans) home_ = textTrans->LocalPosition();
    Hide();
}

void GasCapsTitleUI::OnStart() {
    gasCaps_ = CurrencyManager::i()->GasCaps();
    if (countText) countText->SetAmount(gasCaps_, true);
}

void GasCapsTitleUI::Show() {
    Owner().SetChildrenActive(true);
    if (textTrans && startTrans) {
        StopRoutine("SlideInHelper");
        StartRoutine("SlideInHelper", SlideInHelper());
    }
    gasCaps_ = CurrencyManager::i()->GasCaps();
    if (countText) countText->SetAmount(gasCaps_, true);
    visible_ = true;
}

Routine GasCapsTitleUI::SlideInHelper() {
    const Vec3 start = startTrans->LocalPosition();
    for (float timer = 0; timer < kSlideSeconds; timer += Time::Delta()) {
        const float t = timer / kSlideSeconds;
        // Halfway through the time the text has covered three quarters of the way: 1 - 0.5 * 0.5 =
        // 0.75.
        const float eased = 1 - (1 - t) * (1 - t);  // Ease-out quadratic.
        textTrans->SetLocalPosition(LerpUnclamped(start, home_, eased));
        if (text) text->color.a = t;
        co_await NextFrame();
    }
    // The loop ends at or past 0.8 seconds without drawing that last step, so rest and full
    // opacity are set here.
    textTrans->SetLocalPosition(home_);
    if (text) text->color.a = 1;
}

void GasCapsTitleUI::Hide() {
    StopRoutine("SlideInHelper");
    if (textTrans) textTrans->SetLocalPosition(home_);
    Owner().SetChildrenActive(false);
    visible_ = false;
}

void GasCapsTitleUI::OnFrame() {
    if (!visible_ || !countText) return;
    const int total = CurrencyManager::i()->GasCaps();
    if (total == gasCaps_) return;
    gasCaps_ = total;
    countText->SetAmount(total, false);
}

void GasCapsTitleUI::ButtonPressed() {
    UIManager::Play(&UIManager::gasCapsClickClip);
    if (!TitleManager::Exists()) return;
    TitleManager::i()->ShowStore();
    Hide();
}

}  // namespace velo
