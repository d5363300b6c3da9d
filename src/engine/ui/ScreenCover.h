#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/Graphic.h"

namespace velo {

class Camera;
class MeshRenderer;
class TextMesh;

/// What is drawn over what on the screen at one moment, for tests: whether pixels of a canvas's graphic or of a 3D
/// text lie under something opaque that is drawn after it there. The canvases' pictures and the meshes that cameras
/// draw count where their colours and textures leave almost nothing of what is behind them; texts, and meshes that
/// move their vertices as they are drawn, never hide anything.
class ScreenCover {
public:
    /// Whether a thing drawn over a pixel, with the box around it on the screen, is to be passed over there.
    using Passes = std::function<bool(const Object& thing, const Rect& area)>;

    /// `cameras`: those whose pictures reach the screen, the foremost first. `graphics`: the canvases' on the screen,
    /// from back to front. `opaque`: how little of what is behind a thing's colour must let through for it to hide it,
    /// as the share of that colour's alpha.
    ScreenCover(std::vector<const Camera*> cameras, const std::vector<PlacedGraphic>& graphics, float opaque = kOpaque);
    ~ScreenCover();

    /// What lets almost nothing of what is behind it through hides it: white letters under a scrim of 92% can still
    /// be read.
    static constexpr float kOpaque = 0.98f;

    /// Whether every one of the pixels is hidden from the graphic at `index` of the graphics.
    bool HidesGraphic(size_t index, std::span<const Vec2> pixels) const;
    /// Whether every one of them is hidden from the text as the camera draws it.
    bool HidesText(TextMesh& text, const Camera& camera, std::span<const Vec2> pixels) const;

    /// What hides the pixel from the graphic at `index`, or from the text as the camera draws it, leaving out what
    /// `passes` lets by; null where nothing does. Without `ownDepth`, what the text's camera draws nearer to it than
    /// the text does not count, as a car before a rider's name in the world's depth.
    const Object* OverGraphic(size_t index, Vec2 pixel, const Passes& passes = {}) const;
    const Object* OverText(TextMesh& text, const Camera& camera, Vec2 pixel, const Passes& passes = {},
                           bool ownDepth = true) const;

private:
    struct Sheet;
    struct Surface;
    struct Hit {
        float distance;
        const Object* thing;
    };

    /// Where a camera's picture stands among the pictures: higher is drawn later, and the canvases that lie over all
    /// cameras come last of all.
    int Rank(const Camera* camera) const;
    /// The nearest opaque surface that the camera draws at the pixel, and its distance from the camera.
    std::optional<Hit> NearestSurface(const Camera& camera, Vec2 pixel, const Passes& passes) const;
    const std::vector<Surface>& Surfaces(const Camera& camera) const;

    std::vector<const Camera*> cameras_;  ///< Back to front.
    std::vector<Sheet> sheets_;
    float opaque_;
    mutable std::map<const Camera*, std::vector<Surface>> surfaces_;
};

}  // namespace velo
