#pragma once

#include <optional>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/ui/CanvasBatcher.h"

namespace velo {

class Camera;

/// Where an enabled graphic of a canvas shows: the upright box round it, in pixels after clipping, and how far the
/// groups above it fade it.
struct GraphicArea {
    const Graphic* graphic;
    Rect box;
    float fade;
};

/// The root of a tree of rectangles that covers the screen: always 720 units high, and as wide as the screen's shape
/// makes it (960 at 4:3, 1280 at 16:9, 1680 at 21:9). Its own rectangle's size delta is that size. A screen narrower
/// than 4:3 holds the 960 by 720 of that shape across its width, in the middle of its height.
///
/// The screen's centre is the canvas object's origin, wherever that is. With the object left at the world's origin, the
/// world positions of what is on it are canvas units from the screen's centre, and a resize does not change that.
class Canvas : public Component, private Overlay {
public:
    static constexpr float kHeight = 720;

    Canvas() { Join(Family::Canvas); }

    /// Higher is drawn later and hit first.
    int sortOrder = 0;
    /// Without a camera it lies over everything. With one, it is a part of that camera's picture if the camera sees
    /// the canvas object's layer: under later cameras, and behind what is nearer than `planeDistance`.
    Ref<Camera> camera;
    float planeDistance = 1;

    static Vec2 Size();
    /// Pixels to a unit.
    static float Scale();
    /// From a pixel of the screen to canvas units from the canvas's bottom-left corner, which on a screen narrower
    /// than 4:3 is not the screen's.
    static Vec2 FromScreen(Vec2 pixel);

    /// Between the world positions of what is on this canvas and pixels.
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 pixel) const;

    /// Gives its rectangle the screen's shape. The engine does so at creation and after a resize.
    void FitToScreen();

private:
    friend class CanvasSystem;

    enum class Purpose { Drawing, Pointing };

    int Order() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override;

    Placement OverlayPlacement() const override;
    void FillOverlay(OverlayList& list) override;
    /// False while its camera does not put it on the screen.
    bool OnScreen() const;

    /// What was found of an object under the canvas, in the order of a walk that goes down before it goes on. While
    /// its revision stays the same, its children are the same objects, so none of them can be gone.
    struct Kept {
        const Object* object;
        uint32_t revision;
        uint32_t end;       ///< The place after its descendants'.
        uint32_t parent;    ///< Its parent's place; its own, for the canvas's object.
        bool shown;         ///< Else passed over, as inactive or a canvas of its own, until it changes.
        CanvasState below;  ///< What its children inherit.
        std::optional<GraphicArea> area;
    };

    /// What its object's children inherit before their own poses and components.
    static CanvasState RootState();
    /// Appends the enabled graphics from back to front.
    void Collect(std::vector<PlacedGraphic>& graphics, Purpose purpose) const;
    static void Collect(const Object& object, CanvasState state, std::vector<PlacedGraphic>& graphics, Purpose purpose);
    /// What the pointer would meet of this canvas, in no particular order, as `Collect` for pointing finds it: only
    /// what has changed since the last call is looked at again.
    void AppendAreas(std::vector<GraphicArea>& areas) const;
    /// Appends to `found` what `object` and its descendants are, for the place `at` in `kept_` and below `parent`.
    void Find(const Object& object, const CanvasState& inherited, uint32_t at, uint32_t parent,
              std::vector<Kept>& found) const;
    /// Finds again what is kept at `at` and after it, for an object that has changed; gives the place after it.
    size_t FindAgain(size_t at) const;
    /// Lets the object's components change `state`; gives its graphic, if any.
    static Graphic* Affected(const Object& object, CanvasState& state, Purpose purpose);
    /// What `child` inherits from a parent with `state`.
    static CanvasState Below(const CanvasState& state, const Object& child);
    static GraphicArea AreaOf(const Graphic& graphic, const CanvasState& state);

    std::vector<PlacedGraphic> drawn_;
    CanvasBatcher batcher_;
    mutable std::vector<Kept> kept_;
    mutable std::vector<Kept> found_;  ///< Room for finding again.
    mutable Vec2 keptFor_;             ///< The screen's size.
};

}  // namespace velo
