#include "game/ui/FloatingName.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"

namespace velo {
namespace {

constexpr float kFaintest = 0.02f;
/// A backdrop that dims the whole picture is not a part of the interface that a name could hide.
constexpr float kBackdropShare = 0.5f;

}  // namespace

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
    const std::optional<Rect> area = ScreenArea(*camera);
    FadeTowards(area && !Obstructed(*area));
}

std::optional<Rect> FloatingName::ScreenArea(const Camera& camera) const {
    const Rect extent = textMesh->Extent();
    Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner : anchor::kCorners) {
        const Vec3 point = camera.WorldToScreenPoint(textMesh->Owner().TransformPoint({extent.PointAt(corner), 0}));
        if (point.z < camera.nearClip) return std::nullopt;
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return Rect{min, max - min};
}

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

bool FloatingName::Obstructed(const Rect& area) {
    const Vec2 screen = Screen::Size();
    if (area.Min().x < 0 || area.Min().y < 0 || area.Max().x > screen.x || area.Max().y > screen.y) return true;
    for (const auto& [graphic, state] : CanvasSystem::Current().Graphics()) {
        if (graphic->color.a * state.tint.a <= kFaintest) continue;
        const Rect drawn = state.Covered(graphic->Frame().LocalRect());
        if (drawn.size.x * drawn.size.y > kBackdropShare * screen.x * screen.y) continue;
        const Vec2 overlap = glm::min(drawn.Max(), area.Max()) - glm::max(drawn.Min(), area.Min());
        if (overlap.x > 0 && overlap.y > 0) return true;
    }
    return false;
}

void FloatingName::FadeTowards(bool shown) {
    if (!color_) color_ = textMesh->TextColor();
    const float step = fadeSeconds > 0 ? Time::UnscaledDelta() / fadeSeconds : 1;
    const float before = shown_;
    shown_ = Clamp(shown_ + (shown ? step : -step), 0, 1);
    if (shown_ != before) textMesh->SetTextColor(color_->WithAlpha(color_->a * shown_));
}

}  // namespace velo
