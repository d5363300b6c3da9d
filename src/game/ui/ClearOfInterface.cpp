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

void ClearOfInterface::Enter(TextMesh& text) {
    text_ = text;
    if (std::ranges::find(entered_, this) == entered_.end()) entered_.push_back(this);
}

void ClearOfInterface::Leave() {
    std::erase(entered_, this);
    text_ = nullptr;
}

bool ClearOfInterface::IsClear(TextMesh& text, const Camera& camera) const {
    const std::optional<Rect> area = ScreenArea(text, camera);
    if (!area || Obstructed(*area)) return false;
    return std::ranges::none_of(entered_, [&](const ClearOfInterface* other) {
        TextMesh* above = other->standing_ > standing_ ? other->text_.Get() : nullptr;
        if (!above || !above->ActiveAndEnabled() || above->TextColor().a <= kFaintest) return false;
        const std::optional<Rect> drawn = ScreenArea(*above, camera);
        if (!drawn) return false;
        const Vec2 overlap = glm::min(drawn->Max(), area->Max()) - glm::max(drawn->Min(), area->Min());
        return overlap.x > 0 && overlap.y > 0;
    });
}

}  // namespace velo
