#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace velo {

class Camera;
class Light;

/// The box of space that a shadow map covers.
struct ShadowView {
    Mat4 toClip;
    int size = 0;          ///< Texels along a side.
    float texelWidth = 0;  ///< In world units.
};

/// How a camera sees the scene in this frame. Matrices start from the world's axes with the camera at the origin, so
/// that floats are as exact a hundred kilometres down the road as at its start.
struct RenderView {
    explicit RenderView(const Camera& camera);

    const Camera& camera;
    Viewpoint viewpoint;
    Mat4 toClip;
    const Light* sun;
    std::optional<ShadowView> shadow;
};

}  // namespace velo
