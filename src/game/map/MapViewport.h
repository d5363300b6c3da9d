#pragma once

#include "engine/render/Camera.h"

namespace velo {

/// Where a point of the land stands on the view of the map's camera, as fractions of it from bottom-left.
inline Vec2 ViewportOf(const Camera& camera, Vec3 point) { return Vec2{camera.WorldToViewportPoint(point)}; }

/// Whether the ray through that place of the view, as fractions of it, meets the level ground at all.
inline bool FacesGround(const Camera& camera, Vec2 viewport) {
    return std::abs(camera.ScreenPointToRay(viewport * camera.PixelSize()).direction.y) >= 1e-4f;
}

/// The ground at that height under a place of the view.
inline Vec3 GroundUnder(const Camera& camera, Vec2 viewport, float height) {
    const Ray ray = camera.ScreenPointToRay(viewport * camera.PixelSize());
    return ray.PointAt((height - ray.origin.y) / ray.direction.y);
}

}  // namespace velo
