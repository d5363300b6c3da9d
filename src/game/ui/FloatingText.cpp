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
    FaceCamera();
    // Spawned by a score inside a physics step, it would otherwise be drawn on its way from where the last one went.
    Owner().Snap();
}

void FloatingText::OnLateFrame() {
    if (!timer_) return;
    *timer_ += Time::Delta();
    Owner().Move(moveVel * Time::Delta());
    FaceCamera();
    if (*timer_ <= fadeStart) return;

    const float opacity = 1 - (*timer_ - fadeStart) / fadeLength;
    if (opacity >= 0) return SetOpacity(opacity);
    timer_.reset();
    SetShown(false);
    if (autoDestroy) Owner().Destroy();
}

void FloatingText::FaceCamera() {
    // A cut scene may look through a camera of its own.
    if (const Camera* camera = viewer_ ? viewer_.Get() : Camera::Main())
        Owner().SetRotation(camera->Owner().Rotation());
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
