#include "engine/render/RenderView.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// The software renderer's map is small: stretched further than this, its shadows are smudges.
constexpr float kSoftwareShadowDistance = 70;
/// How far towards the sun a thing may be from the shadowed space and still shade it.
constexpr float kCasterReach = 120;

ShadowView FitShadow(const Viewpoint& viewpoint, const Light& sun) {
    const Quality& quality = Quality::Current();
    const bool software = quality.device.software;
    const int size = (software ? 512 : 2048) * (quality.level > 1 ? 2 : 1);
    const float distance =
        software ? std::min(quality.shadowDistance, kSoftwareShadowDistance) : quality.shadowDistance;
    // Around a sphere, so that the texels keep their size as the camera turns.
    const float radius = distance * 0.6f;
    const float texelWidth = 2 * radius / static_cast<float>(size);

    const Mat3 toSun = glm::mat3_cast(Inverse(sun.Owner().Rotation()));
    const PreciseVec3 eye = glm::dmat3{toSun} * viewpoint.position;
    const PreciseVec3 wanted = eye + PreciseVec3{toSun * (viewpoint.rotation * kForward * (distance - radius))};
    // On whole texels of a grid that is fixed in the world, so that edges do not crawl as the camera moves.
    const Vec3 center = glm::round(wanted / double{texelWidth}) * double{texelWidth} - eye;
    const Vec3 min = center - Vec3{radius, radius, radius + kCasterReach}, max = center + radius;
    return {glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * Mat4{toSun}, size, texelWidth};
}

}  // namespace

RenderView::RenderView(const Camera& camera)
    : camera(camera),
      viewpoint{camera.Owner().PrecisePosition(), camera.Owner().Rotation(), camera.orthographic},
      toClip(camera.Projection() * glm::mat4_cast(Inverse(viewpoint.rotation))),
      sun(Light::SunFor(camera.cullingMask)) {
    const Quality& quality = Quality::Current();
    if (camera.atmosphere && sun && sun->shadowStrength > 0 && quality.level > 0 && quality.shadowDistance > 0) {
        shadow = FitShadow(viewpoint, *sun);
    }
}

}  // namespace velo
