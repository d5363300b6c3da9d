#pragma once

#include "engine/render/RenderView.h"

namespace velo {

/// The block "Scene" of common.glsl, which says what each field holds.
struct SceneUniforms {
    Mat4 toClip, toShadow;
    Vec4 viewRight, viewUp, viewForward;
    Vec4 toSun, sunLight;
    Vec4 ambientSky, ambientEquator, ambientGround;
    Vec4 fog, shadow;

    static SceneUniforms For(const RenderView& view, const Mat4& toClip);
};

}  // namespace velo
