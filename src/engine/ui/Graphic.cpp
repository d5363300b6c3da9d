/*
 * Keeps a graphic's quads until it is marked changed or its rectangle differs from the one they
 * were built for.
 */
#include "engine/ui/Graphic.h"

namespace velo {

const std::vector<GraphicVertex>& Graphic::Quads() {
    const Rect& area = Frame().LocalRect();
    if (changed_ || area != builtFor_) {
        // Cleared before building, so that a change marked during `Build` still counts.
        changed_ = false;
        builtFor_ = area;
        quads_.clear();
        Build(quads_, area);
    }
    return quads_;
}

void Graphic::AddQuad(std::vector<GraphicVertex>& quads, const Rect& area, const Rect& uv) {
    if (area.size.x <= 0 || area.size.y <= 0) return;
    for (const Vec2& corner : anchor::kCorners) {
        quads.push_back({area.PointAt(corner), uv.PointAt(corner)});
    }
}

}  // namespace velo
