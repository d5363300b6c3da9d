#pragma once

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
    /// `cameras`: those whose pictures reach the screen, the foremost first. `graphics`: the canvases' on the screen,
    /// from back to front.
    ScreenCover(std::vector<const Camera*> cameras, const std::vector<PlacedGraphic>& graphics);
    ~ScreenCover();

    /// Whether every one of the pixels is hidden from the graphic at `index` of the graphics.
    bool HidesGraphic(size_t index, std::span<const Vec2> pixels) const;
    /// Whether every one of them is hidden from the text as the camera draws it.
    bool HidesText(TextMesh& text, const Camera& camera, std::span<const Vec2> pixels) const;

private:
    struct Sheet;
    struct Surface;

    /// Where a camera's picture stands among the pictures: higher is drawn later, and the canvases that lie over all
    /// cameras come last of all.
    int Rank(const Camera* camera) const;
    /// The distance from the camera of the nearest opaque surface that it draws at the pixel.
    std::optional<float> NearestSurface(const Camera& camera, Vec2 pixel) const;
    const std::vector<Surface>& Surfaces(const Camera& camera) const;

    std::vector<const Camera*> cameras_;  ///< Back to front.
    std::vector<Sheet> sheets_;
    mutable std::map<const Camera*, std::vector<Surface>> surfaces_;
};

}  // namespace velo
