#pragma once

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
};

/// What one camera has to draw, each list in the order in which to draw it.
struct DrawList {
    std::vector<DrawItem> casters, opaque, transparent;

    void Collect(const RenderView& view);
};

}  // namespace velo
