/*
 * Opens and closes a canvas dialog, keeping the shared visible flag and the blocking of buttons in
 * step with whether one is open.
 */
#include "game/ui/Dialog.h"

#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/DialogManager.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/UIManager.h"

namespace velo {

void Dialog::Show() {
    SetShown(true);
    UIManager::Play(&UIManager::dialogShowClip);
    // A slide under way goes on; a second one would take a place halfway down for the resting
    // place.
    if (!RoutineRunning("SlideInHelper")) StartRoutine("SlideInHelper", SlideInHelper());
}

void Dialog::Hide() {
    SetShown(false);
    Owner().Destroy();
}

void Dialog::SetShown(bool shown) {
    Owner().SetChildrenActive(shown);
    // Set before the search below, which reads this flag.
    visible_ = shown;
    // Another may still be open beneath this one.
    DialogManager::visible = std::ranges::any_of(World::Current().FindAll<Dialog>(), &Dialog::IsVisible);
    InputBlocker::BlockButtons(DialogManager::visible);
}

Routine Dialog::SlideInHelper() {
    constexpr float kLength = 0.62f;
    const Vec2 rest = groupRectTransform->AnchoredPosition();
    const float tilt = Random().Float(-2, 2);
    const auto place = [this, rest, tilt](float progress) {
        // At a progress of 0.5 the panel is 500 above its rest, with half its tilt.
        groupRectTransform->SetAnchoredPosition(Lerp(rest + Vec2{0, 1000}, rest, progress));
        groupRectTransform->Owner().SetLocalEuler({0, 0, Lerp(0, tilt, progress)});
    };
    for (float timer = 0; timer < kLength; timer += Time::UnscaledDelta()) {
        place(DialogManager::i()->slideInCurve.Evaluate(timer / kLength));
        co_await NextFrame();
    }
    // The loop ends short of a full progress, so the last place is set here.
    place(1);
}

}  // namespace velo
