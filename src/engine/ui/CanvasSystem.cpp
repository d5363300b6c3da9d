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
        const std::optional<Vec2> local = placed.state.ToLocal(pixel);
        if (local && placed.graphic->Frame().LocalRect().Contains(*local)) return placed;
    }
    return std::nullopt;
}

std::vector<PlacedGraphic> CanvasSystem::Graphics() const {
    std::vector<Canvas*> ordered = canvases_;
    std::ranges::stable_sort(ordered, {}, [](const Canvas* canvas) {
        return std::tuple(!canvas->camera, canvas->camera ? canvas->camera->order : 0, canvas->sortOrder);
    });
    std::vector<PlacedGraphic> graphics;
    for (const Canvas* canvas : ordered) {
        if (canvas->OnScreen()) canvas->Collect(graphics, Canvas::Purpose::Pointing);
    }
    return graphics;
}

void CanvasSystem::BeginFrame() {
    if (std::exchange(fittedTo_, Screen::Size()) == Screen::Size()) return;
    for (Canvas* canvas : canvases_) canvas->FitToScreen();
}

void CanvasSystem::FinishFrame() {
    for (LayoutGroup* layout : layouts_) layout->Arrange();
}

}  // namespace velo
