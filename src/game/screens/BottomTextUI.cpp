/*
 * Shows a message that drifts and fades out. `Show` resets place, opacity and clock, so a new
 * message restarts the effect; `OnFrame` carries it on until it hides itself.
 */
#include "game/screens/BottomTextUI.h"

#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"

namespace velo {

void BottomTextUI::OnCreate() {
    startPos_ = text->Owner().LocalPosition();
    Hide();
}

void BottomTextUI::Show(std::string_view message) {
    text->SetText(message);
    text->Owner().SetLocalPosition(startPos_);
    SetShown(true);
    SetOpacity(1);
    timer_ = 0;
}

void BottomTextUI::OnFrame() {
    if (!visible_) return;
    timer_ += Time::Delta();
    text->Owner().Move(moveVel * Time::Delta());
    if (timer_ <= fadeStart) return;
    // With both times at 1, a timer of 1.25 gives 0.75, and beyond 2 the negative result hides the
    // line.
    const float opacity = 1 - (timer_ - fadeStart) / fadeLength;
    opacity < 0 ? Hide() : SetOpacity(opacity);
}

void BottomTextUI::SetShown(bool shown) {
    visible_ = shown;
    text->SetEnabled(shown);
    backgroundImage->SetEnabled(shown);
}

void BottomTextUI::SetOpacity(float opacity) {
    text->color = originalColor.WithAlpha(originalColor.a * opacity);
    backgroundImage->color = kBlack.WithAlpha(opacity);
}

}  // namespace velo
