#pragma once

#include <optional>
#include <vector>

#include "engine/scene/System.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"

namespace velo {

class Canvas;
class Control;
class LayoutGroup;

/// Keeps the canvases fitted and laid out, and hands the pointer to their controls just before the frame handlers.
/// What is drawn last is hit first: the later canvas, the later sibling, the child before its parent.
class CanvasSystem : public System {
public:
    CanvasSystem();
    ~CanvasSystem() override;

    /// Throws in a world without one.
    static CanvasSystem& Current();

    /// The control that was pressed last: in a click handler, the one that was clicked. Null once it is gone.
    Control* PressedControl() const { return router_.Pressed(); }

    /// Whether a graphic that takes the pointer is there. For the pointer, one that was there at this frame's press or
    /// release still counts, even if its handler has removed it.
    bool IsPointerOverUI() const;
    bool IsOverUI(Vec2 pixel) const { return HitTest(pixel).has_value(); }

    /// The foremost graphic there that takes the pointer.
    std::optional<PlacedGraphic> HitTest(Vec2 pixel) const;
    /// Every enabled graphic of the canvases that are on the screen, from back to front.
    std::vector<PlacedGraphic> Graphics() const;
    /// The same into `graphics`, whose room is kept from one call to the next: once it has grown, it takes nothing
    /// from the heap.
    void Graphics(std::vector<PlacedGraphic>& graphics) const;
    /// Moves on at each part of a frame: its beginning, each physics step, its handlers, its late handlers, its end,
    /// and a scene's opening. What is read of the interface once in a part can serve the rest of it, as nothing is
    /// drawn in between.
    static uint64_t Moment() { return moment_; }
    /// Where the graphics of the canvases on the screen are, as `Graphics` places them for the pointer, in no
    /// particular order, into `areas`. Each canvas keeps what it found, and looks again only at those children of its
    /// object in which something has changed since (see `Transform::Revision`): a frame in which little of the
    /// interface moves costs little.
    void Areas(std::vector<GraphicArea>& areas) const;

private:
    friend class Canvas;
    friend class LayoutGroup;

    void BeginFrame() override;
    void Simulate(float /*step*/) override { ++moment_; }
    void BeforeFrameHandlers() override;
    void Animate() override { ++moment_; }
    void FinishFrame() override;
    void BeginScene() override { ++moment_; }

    static inline CanvasSystem* current_ = nullptr;
    static inline uint64_t moment_ = 0;  ///< Of the process, so that no later world meets an earlier one's.

    std::vector<Canvas*> canvases_;
    mutable std::vector<const Canvas*> ordered_;  ///< Room for `Graphics`.
    std::vector<LayoutGroup*> layouts_;
    PointerRouter router_;
    Vec2 fittedTo_;
};

}  // namespace velo
