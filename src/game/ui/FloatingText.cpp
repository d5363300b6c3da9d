#include "game/ui/FloatingText.h"

#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"

namespace velo {

void FloatingText::Spawn(std::string_view text) {
    if (!startPos_) startPos_ = Owner().LocalPosition();
    textMesh->SetText(text);
    Owner().SetLocalPosition(*startPos_);
    SetShown(true);
    SetOpacity(1);
    timer_ = 0;
    if (const Camera* camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

void FloatingText::OnLateFrame() {
    if (!timer_) return;
    *timer_ += Time::Delta();
    Owner().Move(moveVel * Time::Delta());
    if (*timer_ <= fadeStart) return;

    const float opacity = 1 - (*timer_ - fadeStart) / fadeLength;
    if (opacity >= 0) return SetOpacity(opacity);
    timer_.reset();
    SetShown(false);
    if (autoDestroy) Owner().Destroy();
}

void FloatingText::SetShown(bool shown) {
    textMesh->SetEnabled(shown);
    if (gasCapRenderer) gasCapRenderer->SetEnabled(shown);
}

void FloatingText::SetOpacity(float opacity) {
    const Color color = originalColor.WithAlpha(originalColor.a * opacity);
    textMesh->SetTextColor(color);
    if (gasCapRenderer) gasCapRenderer->OwnMaterial().SetMainColor(color);
}

}  // namespace velo
