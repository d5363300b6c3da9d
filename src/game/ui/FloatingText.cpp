#include "game/ui/FloatingText.h"

#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"

namespace velo {

void FloatingText::OnEnable() {
    Listen(CameraManager::mainCameraUpdatedEvent, [this](Camera& camera) { viewer_ = camera; });
    if (textMesh) clearance.Enter(*textMesh);
}

void FloatingText::Spawn(std::string_view text) {
    if (!startPos_) startPos_ = Owner().LocalPosition();
    textMesh->SetText(text);
    Owner().SetLocalPosition(*startPos_);
    SetShown(true);
    timer_ = 0;
    const Camera* camera = FaceCamera();
    // Spawned by a score inside a physics step, it would otherwise be drawn on its way from where the last one went.
    Owner().Snap();
    // Where it would come up over the interface, it does not show at all: its late frame, before anything is drawn,
    // tells.
    clearance.Restart();
    SetOpacity(camera ? 0 : 1);
}

void FloatingText::OnLateFrame() {
    if (!timer_) return;
    *timer_ += Time::Delta();
    Owner().Move(moveVel * Time::Delta());
    const Camera* camera = FaceCamera();
    const float opacity = *timer_ <= fadeStart ? 1 : 1 - (*timer_ - fadeStart) / fadeLength;
    if (opacity >= 0) return SetOpacity(opacity * (camera ? clearance.Step(*textMesh, *camera) : 1));
    timer_.reset();
    SetShown(false);
    if (autoDestroy) Owner().Destroy();
}

const Camera* FloatingText::FaceCamera() {
    // A cut scene may look through a camera of its own.
    const Camera* camera = viewer_ ? viewer_.Get() : Camera::Main();
    if (camera) Owner().SetRotation(camera->Owner().Rotation());
    return camera;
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
