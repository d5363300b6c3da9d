/*
 * Orders the canvases, gathers their graphics from back to front and finds the one that a pixel
 * meets. In a frame it first refits the canvases if the screen's size has changed, then routes the
 * pointer before the frame handlers, and arranges the layouts at the end. Each of these steps
 * moves the moment on before its work, so that nothing read in an earlier part passes for current.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace velo {

CanvasSystem::CanvasSystem() { current_ = this; }

CanvasSystem::~CanvasSystem() { current_ = nullptr; }

CanvasSystem& CanvasSystem::Current() {
    if (!current_) throw std::logic_error("the world has no CanvasSystem");
    return *current_;
}

bool CanvasSystem::IsPointerOverUI() const {
    return router_.TookThisFrame(Input::PointerPosition()) || IsOverUI(Input::PointerPosition());
}

std::optional<PlacedGraphic> CanvasSystem::HitTest(Vec2 pixel) const {
    std::vector<PlacedGraphic> graphics = Graphics();
    std::reverse(graphics.begin(), graphics.end());  // Topmost first.
    for (const PlacedGraphic& placed : graphics) {
        if (!placed.graphic->takesPointer || !placed.state.takesPointer || !placed.state.clip.Contains(pixel)) continue;
        // Tested in the graphic's own space, so a turned graphic is hit within its true rectangle
        // and not in the upright box round it.
        const std::optional<Vec2> local = placed.state.ToLocal(pixel);
        if (local && placed.graphic->Frame().LocalRect().Contains(*local)) return placed;
    }
    return std::nullopt;
}

std::vector<PlacedGraphic> CanvasSystem::Graphics() const {
    std::vector<PlacedGraphic> graphics;
    Graphics(graphics);
    return graphics;
}

void CanvasSystem::Graphics(std::vector<PlacedGraphic>& graphics) const {
    const auto order = [](const Canvas* canvas) {
        // False sorts before true, so canvases with a camera come first, by their camera's order,
        // and those without lie over them. A canvas without a camera at sort order 0 is still in
        // front of one with a camera at 100.
        return std::tuple(!canvas->camera, canvas->camera ? canvas->camera->order : 0, canvas->sortOrder);
    };
    // Sorted in place by insertion, which keeps the order of equals as a stable sort does, without its buffer.
    ordered_.assign(canvases_.begin(), canvases_.end());
    for (auto next = ordered_.begin(); next != ordered_.end(); ++next) {
        // All before `next` is sorted already. The upper bound is the place after its equals, and
        // the rotation puts it there by shifting the rest up by one.
        std::rotate(std::upper_bound(ordered_.begin(), next, *next,
                                     [&](const Canvas* a, const Canvas* b) { return order(a) < order(b); }),
                    next, next + 1);
    }
    graphics.clear();
    for (const Canvas* canvas : ordered_) {
        if (canvas->OnScreen()) canvas->Collect(graphics, Canvas::Purpose::Pointing);
    }
}

void CanvasSystem::Areas(std::vector<GraphicArea>& areas) const {
    areas.clear();
    for (const Canvas* canvas : canvases_) {
        if (canvas->OnScreen()) canvas->AppendAreas(areas);
    }
}

void CanvasSystem::BeginFrame() {
    ++moment_;
    // Stores the new size while comparing the old one, so a resize refits the canvases once.
    if (std::exchange(fittedTo_, Screen::Size()) == Screen::Size()) return;
    for (Canvas* canvas : canvases_) canvas->FitToScreen();
}

void CanvasSystem::BeforeFrameHandlers() {
    ++moment_;
    router_.Route(*this);
}

void CanvasSystem::FinishFrame() {
    ++moment_;
    for (LayoutGroup* layout : layouts_) layout->Arrange();
}

}  // namespace velo
