#include "game/ui/ClearOfInterface.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasSystem.h"

namespace velo {
namespace {

constexpr float kFaintest = 0.02f;
/// A backdrop that dims the whole picture is not a part of the interface that a text could hide.
constexpr float kBackdropShare = 0.5f;

}  // namespace

std::optional<Rect> ScreenArea(TextMesh& text, const Camera& camera) {
    const Rect extent = text.Extent();
    Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    for (const Vec2& corner : anchor::kCorners) {
        const Vec3 point = camera.WorldToScreenPoint(text.Owner().TransformPoint({extent.PointAt(corner), 0}));
        if (point.z < camera.nearClip) return std::nullopt;
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return Rect{min, max - min};
}

bool Obstructed(const Rect& area) {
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

float ClearOfInterface::Step(bool clear) {
    // Gone at once, as whatever it would lie under may come up from one frame to the next; back by degrees.
    const float step = fadeSeconds > 0 ? Time::UnscaledDelta() / fadeSeconds : 1;
    return shown_ = clear ? std::min(shown_ + step, 1.f) : 0;
}

namespace {

bool IsClear(TextMesh& text, const Camera& camera) {
    const std::optional<Rect> area = ScreenArea(text, camera);
    return area && !Obstructed(*area);
}

}  // namespace

float ClearOfInterface::Step(TextMesh& text, const Camera& camera) { return Step(IsClear(text, camera)); }

float ClearOfInterface::Start(TextMesh& text, const Camera& camera) { return shown_ = IsClear(text, camera) ? 1 : 0; }

}  // namespace velo
