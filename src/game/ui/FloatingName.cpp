#include "game/ui/FloatingName.h"

#include "engine/ui/Canvas.h"

namespace velo {

void FloatingName::OnLateFrame() {
    // A cut scene may look through a camera of its own.
    const Camera* camera = viewer_ ? viewer_.Get() : Camera::Main();
    if (!camera || !textMesh) return;
    // Turned about the vertical alone, so that it stands upright however high the camera is.
    const Vec3 away = WithY(Owner().Position() - camera->Owner().Position(), 0);
    if (Length(away) > 1e-3f) Owner().SetRotation(LookRotation(away));
    if (adjustSizeBasedOnDistance) {
        const float distance = Distance(Owner().Position(), camera->Owner().Position());
        textMesh->Owner().SetLocalScale(scaleRange.Lerp(distanceRange.InverseLerp(distance)));
    }
    // Hidden, it need not look at the interface.
    if (!textMesh->Enabled()) return;
    KeepReadable(*camera);
    if (!color_) color_ = textMesh->TextColor();
    const float before = clearance.Shown(), shown = clearance.Step(*textMesh, *camera);
    if (shown != before) textMesh->SetTextColor(color_->WithAlpha(color_->a * shown));
}

std::optional<Rect> FloatingName::ScreenArea(const Camera& camera) const { return velo::ScreenArea(*textMesh, camera); }

void FloatingName::KeepReadable(const Camera& camera) {
    if (textMesh->Text().empty()) return;
    // Seen from above, a taller name leans its top nearer or further: a second look settles it.
    for (int look = 0; look < 2; ++look) {
        const std::optional<Rect> area = ScreenArea(camera);
        if (!area || area->size.y <= 0) return;
        const float height = area->size.y / Canvas::Scale();
        Object& letters = textMesh->Owner();
        letters.SetLocalScale(letters.LocalScale() * (heightRange.Clamp(height) / height));
    }
}

}  // namespace velo
