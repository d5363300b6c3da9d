#include "game/map/MapTutorialArrow.h"

#include "engine/ui/RectTransform.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"

namespace velo {

void MapTutorialArrow::OnEnable() {
    Listen(WorldMapPinUI::popUpOpenOrCloseEvent, [this](WorldMapPinUI& pin, bool opened) {
        if (visible_) SetTarget(pin, opened ? offset2 : offset1);
    });
}

void MapTutorialArrow::ShowDelayed(int pinNum) {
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
    targetOffset_ = offset;
}

void MapTutorialArrow::OnLateFrame() {
    if (!visible_ || !targetRect_) return;
    rect->SetAnchoredPosition(targetRect_->AnchoredPosition() + targetOffset_);
}

}  // namespace velo
