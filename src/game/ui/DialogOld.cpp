/*
 * Runs a dialog that stands in the scene: enabling it clears its bindings and blocks other input,
 * its start shows it and slides it in, and disabling it gives the input back.
 */
#include "game/ui/DialogOld.h"

#include "engine/math/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/Utilityx.h"
#include "game/ui/DialogManager.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

void BlockOtherInput(bool block) {
    InputBlocker::BlockButtons(block);
    DialogManager::visible = block;
    // The buttons and the flag are handled even without a manager; only the canvas needs one.
    if (!DialogManager::Exists()) return;
    if (CanvasGroup* canvas = DialogManager::i()->mainGraphicRaycaster) canvas->takesPointer = !block;
}

}  // namespace

void DialogOld::OnEnable() {
    // Buttons must be bound after this, as earlier bindings are dropped.
    buttonEventsDict_ = {};
    BlockOtherInput(true);
}

void DialogOld::OnStart() { Show(); }

void DialogOld::OnDisable() { BlockOtherInput(false); }

void DialogOld::Show() {
    Utilityx::SetVisibility(Owner(), true);
    UIButton::ShowRecursively(Owner(), true);
    UIManager::Play(&UIManager::dialogShowClip);
    if (!RoutineRunning("SlideInHelper")) StartRoutine("SlideInHelper", SlideInHelper());
    visible_ = true;
}

void DialogOld::Close() {
    visible_ = false;
    Owner().Destroy();
}

// The name of the button's object is the key, so renaming that object cuts it off from its
// message.
void DialogOld::ButtonPressed(UIButton& button) { buttonEventsDict_.Press(button.Owner().Name(), *this); }

Routine DialogOld::SlideInHelper() {
    constexpr float kLength = 0.5f;
    const Vec3 rest = Owner().LocalPosition();
    const float tilt = Random().Float(-2, 2);
    for (float timer = 0; timer < kLength; timer += Time::UnscaledDelta()) {
        const float progress = DialogManager::i()->slideInCurve.Evaluate(timer / kLength);
        // It drops from 4 units above its rest; a progress of 0.5 puts it 2 above.
        Owner().SetLocalPosition(Lerp(rest + 4.f * kUp, rest, progress));
        Owner().SetLocalEuler({0, 0, Lerp(0, tilt, progress)});
        co_await NextFrame();
    }
}

}  // namespace velo
