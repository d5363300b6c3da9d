/*
 * Keeps an arrow over one pin of the map. Showing it picks the pin and a starting offset, popup
 * events swap the offset, and the late frame step places the arrow anew from the pin's current
 * position. Both the events and the placing do nothing while the arrow is hidden.
 */
#include "game/map/MapTutorialArrow.h"

#include "engine/ui/RectTransform.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/ui/SkillGroup.h"

namespace velo {

void MapTutorialArrow::OnEnable() {
    Listen(WorldMapPinUI::popUpOpenOrCloseEvent, [this](WorldMapPinUI& pin, bool opened) {
        // The arrow goes to whichever pin raised the event, even if another was shown before.
        if (visible_) SetTarget(pin, opened ? offset2 : offset1);
    });
}

void MapTutorialArrow::ShowDelayed(int pinNum) {
    // A second call starts the wait again, so the earlier pin is dropped.
    StopRoutine("ShowDelayedHelper");
    StartRoutine("ShowDelayedHelper", ShowDelayedHelper(pinNum));
}

Routine MapTutorialArrow::ShowDelayedHelper(int pinNum) {
    co_await Seconds(2.5f);
    Show(pinNum);
}

void MapTutorialArrow::Show(int pinNum) {
    const auto& pins = WorldMapUI::i()->GetMapPins();
    if (pinNum < 0 || pinNum >= std::ssize(pins) || !pins[pinNum]->Visible()) return Hide();
    SetTarget(*pins[pinNum], pinNum <= 1 ? offset1 : offset3);
    visible_ = true;
    Owner().SetChildrenActive(true);
}

void MapTutorialArrow::Hide() {
    // A delayed arrow does not come back after the map has gone.
    StopRoutine("ShowDelayedHelper");
    visible_ = false;
    Owner().SetChildrenActive(false);
}

void MapTutorialArrow::SetTarget(WorldMapPinUI& pin, Vec2 offset) {
    targetRect_ = pin.Rect();
    target_ = pin;
    targetOffset_ = offset;
}

float MapTutorialArrow::TargetTop() const {
    if (!target_ || !target_->playerMatchSkillGroup) return 0;
    Object& stars = target_->playerMatchSkillGroup->Owner();
    if (!stars.ActiveInHierarchy()) return 0;
    float top = 0;
    for (const Vec3& corner : RectTransform::Of(stars).WorldCorners())
        top = std::max(top, target_->Owner().InverseTransformPoint(corner).y);
    return top;
}

void MapTutorialArrow::OnLateFrame() {
    if (!visible_ || !targetRect_) return;
    constexpr float kGap = 8;
    // Its tip just over the pin, never over what the pin shows of itself.
    Vec2 offset = targetOffset_;
    // With stars reaching 200 and an arrow 100 high, 200 + 8 + 50 = 258 replaces an offset of 180
    // but leaves one of 320.
    offset.y = std::max(offset.y, TargetTop() + kGap + rect->Size().y / 2);
    rect->SetAnchoredPosition(targetRect_->AnchoredPosition() + offset);
}

}  // namespace velo
