#include "engine/render/gl/SceneUniforms.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

// With these shares, ground in the default sun shows its own colour, and in the shade a little over half of it.
constexpr float kAmbientShare = 0.56f;
constexpr float kSunShare = 1.05f;

/// Light adds up in energy, which is about the square of what the screen shows.
Vec4 Energy(Color color, float share) {
    return Vec4{color.r * color.r, color.g * color.g, color.b * color.b, 0} * share;
}

}  // namespace

SceneUniforms SceneUniforms::For(const RenderView& view, const Mat4& toClip) {
    const Lighting& lighting = Lighting::Current();
    const Camera& camera = view.camera;
    const Mat3 axes = glm::mat3_cast(view.viewpoint.rotation);
    const float halfHeight = std::tan(Radians(camera.fieldOfView) / 2) * camera.Widening();
    const Color fog = lighting.fogColor;
    SceneUniforms scene{
        .toClip = toClip,
        .viewRight = {axes[0] * halfHeight * camera.Aspect(), 0},
        .viewUp = {axes[1] * halfHeight, 0},
        .viewForward = {axes[2], camera.orthographic ? 1 : 0},
        .toSun = {kUp, 0},
        .ambientSky = Energy(lighting.ambientSky, kAmbientShare),
        .ambientEquator = Energy(lighting.ambientEquator, kAmbientShare),
        .ambientGround = Energy(lighting.ambientGround, kAmbientShare),
        .fog = {fog.r, fog.g, fog.b, lighting.fog && camera.atmosphere ? lighting.fogDensity : 0},
    };
    if (view.sun) {
        scene.toSun = {-view.sun->Owner().Forward(), 0};
        scene.sunLight = Energy(view.sun->color, view.sun->intensity * kSunShare);
    }
    if (view.shadow) {
        scene.toShadow = glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * view.shadow->toClip;
        // The root keeps a half-strength shadow bold.
        scene.shadow = {std::sqrt(Clamp01(view.sun->shadowStrength)), view.shadow->texelWidth,
                        1 / static_cast<float>(view.shadow->size), 0};
    }
    return scene;
}

}  // namespace velo
