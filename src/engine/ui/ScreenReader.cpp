#include "engine/ui/ScreenReader.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/text/Markup.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenCover.h"
#include "engine/ui/ScrollView.h"

namespace velo {
namespace {

constexpr float kFaintest = 0.02f;

bool CoversPixels(const Rect& area) { return area.size.x >= 1 && area.size.y >= 1; }

/// A pixel's leeway, for edges that round onto the screen's.
bool OnScreenWhole(Vec2 min, Vec2 max) {
    return glm::all(glm::greaterThanEqual(min, Vec2{-1})) && glm::all(glm::lessThanEqual(max, Screen::Size() + 1.f));
}

/// Whether a rectangle of a canvas object lies within the screen, whatever clips it.
bool OnScreenWhole(CanvasState state, const Rect& local) {
    state.clip = {Vec2{-1e9f}, Vec2{2e9f}};
    const Rect area = state.Covered(local);
    return OnScreenWhole(area.Min(), area.Max());
}

struct Coverage {
    Rect area;
    bool whole = false;
    bool mirrored = false;
};

/// The cameras whose pictures end up on the screen, the foremost first.
std::vector<const Camera*> ScreenCameras() {
    std::vector<const Camera*> cameras;
    std::ranges::copy_if(Camera::All(), std::back_inserter(cameras), [](const Camera* each) { return !each->target; });
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    std::ranges::reverse(cameras);
    const auto clearing =
        std::ranges::find_if(cameras, [](const Camera* each) { return each->clearMode != ClearMode::DepthOnly; });
    if (clearing != cameras.end()) cameras.erase(clearing + 1, cameras.end());
    return cameras;
}

/// The pixels that the text covers in the camera's picture, and whether they read mirrored there: seen from behind, as
/// a dial's digits are from in front of the bike, or turned so that they run from right to left.
Coverage Covered(TextMesh& text, const Camera& camera) {
    if (!(camera.cullingMask & MaskOf(text.Owner().Layer()))) return {};
    const Rect extent = text.Extent();
    Vec2 min = Screen::Size(), max;
    std::array<Vec2, std::size(anchor::kCorners)> seen;
    for (size_t corner = 0; corner < seen.size(); ++corner) {
        const Vec3 world = text.Owner().TransformPoint({extent.PointAt(anchor::kCorners[corner]), 0});
        const Vec3 point = camera.WorldToScreenPoint(world);
        if (point.z < camera.nearClip || point.z > camera.farClip) return {};
        seen[corner] = Vec2(point);
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    // From bottom-left: the left edge goes up and the bottom edge to the right, unless it is seen from behind; and the
    // lines run rightwards, unless it is turned over.
    const Vec2 up = seen[1] - seen[0], right = seen[3] - seen[0];
    const bool mirrored = right.x * up.y - right.y * up.x <= 0 || right.x < 0;
    const bool whole = OnScreenWhole(min, max);
    min = glm::max(min, Vec2{});
    return {{min, glm::min(max, Screen::Size()) - min}, whole, mirrored};
}

/// Points spread over a text's box, all of which something must hide for none of it to be seen.
std::array<Vec2, 9> Samples(const Rect& area) {
    std::array<Vec2, 9> points;
    size_t next = 0;
    for (const float y : {0.15f, 0.5f, 0.85f}) {
        for (const float x : {0.15f, 0.5f, 0.85f}) points[next++] = area.PointAt({x, y});
    }
    return points;
}

std::optional<Vec2> PlaceToTap(const PlacedGraphic& placed, const Control& control, const RefusesTap& refuses) {
    const Rect area = placed.state.Covered(placed.graphic->Frame().LocalRect());
    if (!CoversPixels(area)) return std::nullopt;
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            const Vec2 pixel = area.PointAt(Vec2{x, y});
            const std::optional<PlacedGraphic> hit = CanvasSystem::Current().HitTest(pixel);
            if (hit && PointerRouter::ControlOf(*hit) == &control && !(refuses && refuses(control, pixel)))
                return pixel;
        }
    }
    return std::nullopt;
}

/// The corners of the box around every graphic of the canvases that passes a tap to the control, as it is clipped on
/// the screen.
std::vector<Vec2> TapBox(const std::vector<PlacedGraphic>& graphics, const Control& control) {
    Vec2 min{1e9f}, max{-1e9f};
    for (const PlacedGraphic& placed : graphics) {
        if (!placed.graphic->takesPointer || PointerRouter::ControlOf(placed) != &control) continue;
        const Rect area = placed.state.Covered(placed.graphic->Frame().LocalRect());
        if (!CoversPixels(area)) continue;
        min = glm::min(min, area.Min());
        max = glm::max(max, area.Max());
    }
    if (glm::any(glm::greaterThanEqual(min, max))) return {};
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

}  // namespace

std::vector<VisibleText> DrawnTexts() {
    const std::vector<const Camera*> cameras = ScreenCameras();
    const std::vector<PlacedGraphic> graphics = CanvasSystem::Current().Graphics();
    const ScreenCover cover(cameras, graphics);
    std::vector<VisibleText> texts;
    // Whether it is drawn at all; then, whether something opaque drawn after it leaves nothing of it to be seen.
    const auto add = [&texts](const std::string& markup, float alpha, const Coverage& seen, Object& object,
                              const auto& hidden, const Camera* camera = nullptr) {
        std::string text = StripMarkup(markup);
        if (alpha <= kFaintest || !CoversPixels(seen.area) || Trim(text).empty()) return false;
        if (!hidden(Samples(seen.area))) {
            texts.push_back(
                {std::move(text), seen.area.Center(), &object, seen.whole, seen.area, alpha, seen.mirrored, camera});
        }
        return true;
    };

    for (size_t index = graphics.size(); index-- > 0;) {  // Topmost first.
        const auto& [graphic, state] = graphics[index];
        if (auto* label = dynamic_cast<Label*>(graphic)) {
            const Rect extent = label->Layout().extent;
            add(label->Text(), label->color.a * state.tint.a, {state.Covered(extent), OnScreenWhole(state, extent)},
                label->Owner(), [&](const auto& pixels) { return cover.HidesGraphic(index, pixels); });
        }
    }

    for (Renderer* renderer : Renderer::All()) {
        auto* text = dynamic_cast<TextMesh*>(renderer);
        if (!text) continue;
        for (const Camera* camera : cameras) {
            const auto hidden = [&](const auto& pixels) { return cover.HidesText(*text, *camera, pixels); };
            if (add(text->Text(), text->TextColor().a, Covered(*text, *camera), text->Owner(), hidden, camera)) break;
        }
    }
    return texts;
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts = DrawnTexts();
    std::erase_if(texts, [](const VisibleText& text) { return text.mirrored; });
    return texts;
}

std::vector<CoveredText> CoveredTexts(float faded, float share, const CoverRules& rules) {
    constexpr int kAcross = 8, kUp = 4;
    // What takes more than this share of what is behind it dims it, and what takes more than half hides it.
    constexpr float kDimming = 0.3f, kHiding = 0.5f;
    const std::vector<PlacedGraphic> graphics = CanvasSystem::Current().Graphics();
    const ScreenCover cover(ScreenCameras(), graphics, kHiding), dim(ScreenCameras(), graphics, kDimming);
    const ScreenCover::Passes notBackdrop = [&rules](const Object& thing, const Rect& area) {
        return !rules.backdrop(thing, area);
    };
    std::vector<CoveredText> covered;
    for (const VisibleText& text : VisibleTexts()) {
        if (text.opacity <= faded) continue;
        const auto label = std::ranges::find_if(graphics, [&text](const PlacedGraphic& placed) {
            return &placed.graphic->Owner() == text.object && dynamic_cast<const Label*>(placed.graphic);
        });
        TextMesh* mesh = text.camera ? text.object->Get<TextMesh>() : nullptr;
        if (label == graphics.end() && !mesh) continue;
        const auto over = [&](const ScreenCover& by, Vec2 pixel, const ScreenCover::Passes& passes) {
            return mesh ? by.OverText(*mesh, *text.camera, pixel, passes, text.camera->orthographic)
                        : by.OverGraphic(static_cast<size_t>(label - graphics.begin()), pixel, passes);
        };
        if (over(dim, text.area.Center(), notBackdrop)) continue;
        const Object* control = rules.controlOf(*text.object);
        const ScreenCover::Passes passes = [&](const Object& thing, const Rect& area) {
            return rules.backdrop(thing, area) || (control && thing.IsUnder(*control));
        };
        std::map<const Object*, int> hidden;
        for (int row = 0; row < kUp; ++row) {
            for (int column = 0; column < kAcross; ++column) {
                const Vec2 pixel = text.area.PointAt({(column + 0.5f) / kAcross, (row + 0.5f) / kUp});
                if (const Object* thing = over(cover, pixel, passes)) ++hidden[thing];
            }
        }
        int all = 0;
        for (const auto& [thing, count] : hidden) all += count;
        if (static_cast<float>(all) <= share * kAcross * kUp) continue;
        const auto most = std::ranges::max_element(hidden, {}, [](const auto& each) { return each.second; });
        covered.push_back({text, most->first});
    }
    return covered;
}

std::vector<TapTarget> TapTargets(const RefusesTap& refuses) {
    std::vector<TapTarget> targets;
    std::vector<PlacedGraphic> graphics = CanvasSystem::Current().Graphics();
    std::reverse(graphics.begin(), graphics.end());  // Topmost first.
    for (const PlacedGraphic& placed : graphics) {
        const Control* control = placed.graphic->takesPointer ? PointerRouter::ControlOf(placed) : nullptr;
        if (!control || dynamic_cast<const ScrollView*>(control)) continue;
        if (std::ranges::find(targets, &control->Owner(), &TapTarget::object) != targets.end()) continue;
        if (const auto pixel = PlaceToTap(placed, *control, refuses)) {
            const bool whole = OnScreenWhole(placed.state, placed.graphic->Frame().LocalRect());
            targets.push_back({&control->Owner(), *pixel, whole, TapBox(graphics, *control)});
        }
    }
    return targets;
}

}  // namespace velo
