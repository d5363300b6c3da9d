/*
 * Moves a button from `offset` to its place with `Berp`, refusing input until it arrives.
 */
#include "game/ui/UIButtonSlider.h"

#include "game/frame/Vectorx.h"
#include "game/ui/UIButton.h"

namespace velo {

void UIButtonSlider::ShowButton() {
    // A show during a slide keeps the end it already has; the present position would be a point on
    // the way.
    if (!std::exchange(underway_, true)) end_ = Owner().Position();
    StopAllRoutines();
    StartRoutine(SlideHelper());
}

Routine UIButtonSlider::SlideHelper() {
    const Ref<UIButton> button = GetComponent<UIButton>();
    button->SetAcceptsInputOnly(false);
    for (float timer = 0; timer < length; timer += Time::Delta()) {
        Owner().SetPosition(Vector3x::Berp(end_ + offset, end_, timer / length));
        co_await NextFrame();
    }
    Owner().SetPosition(end_);
    underway_ = false;
    button->SetAcceptsInputOnly(true);
}

}  // namespace velo
