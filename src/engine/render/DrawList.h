#pragma once

#include <span>
#include <vector>

#include "engine/render/RenderView.h"

namespace velo {

class Overlay;

/// One submesh, or one overlay.
struct DrawItem {
    Geometry geometry;
    const Material* material = nullptr;
    size_t submesh = 0;
    Overlay* overlay = nullptr;
    bool shadowed = false;

    int sortingOrder = 0, queue = 0;
    float distance = 0;
    int sequence = 0;  ///< Settles ties the same way in every frame.

    float opacity = 1;  ///< Below 1, of a see-through renderer,
    int group = 0;      ///< which belongs to the thing of this number.
    /// In place of the rest, the parts of one see-through thing, drawn together.
    std::span<const DrawItem> seeThrough;
};

/// What one camera has to draw, each list in the order in which to draw it.
struct DrawList {
    std::vector<DrawItem> casters, opaque, transparent;
    /// The parts of see-through things, thing by thing, each spanned by an item among the transparent ones.
    std::vector<DrawItem> seeThrough;

    void Collect(const RenderView& view);
};

}  // namespace velo
