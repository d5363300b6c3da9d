#include "game/ui/ClearOfInterface.h"

#include <limits>
#include <span>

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

/// What of the interface a text of the world keeps clear of, read from the canvases once in each part of a frame in
/// which a text on the screen asks, however many texts ask.
class InterfaceAreas {
public:
    std::span<const Rect> Now() {
        if (read_ == CanvasSystem::Moment()) return areas_;
        read_ = CanvasSystem::Moment();
        CanvasSystem::Current().Areas(graphics_);
        areas_.clear();
        const Vec2 screen = Screen::Size();
        for (const GraphicArea& each : graphics_) {
            if (each.graphic->color.a * each.fade <= kFaintest) continue;
            if (each.box.size.x * each.box.size.y <= kBackdropShare * screen.x * screen.y) areas_.push_back(each.box);
        }
        graphics_.clear();  // It would point at graphics that may be gone by the next look.
        return areas_;
    }

private:
    std::optional<uint64_t> read_;
    std::vector<GraphicArea> graphics_;  ///< Kept for its room.
    std::vector<Rect> areas_;
};

InterfaceAreas interfaceAreas;

bool Meet(const Rect& a, const Rect& b) {
    const Vec2 overlap = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return overlap.x > 0 && overlap.y > 0;
}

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
    return std::ranges::any_of(interfaceAreas.Now(), [&area](const Rect& drawn) { return Meet(drawn, area); });
}

float ClearOfInterface::Step(bool clear) {
    // Gone at once, as whatever it would lie under may come up from one frame to the next; back by degrees.
    const float step = fadeSeconds > 0 && !std::exchange(restarting_, false) ? Time::UnscaledDelta() / fadeSeconds : 1;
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
        return drawn && Meet(*drawn, *area);
    });
}

}  // namespace velo
