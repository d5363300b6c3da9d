/*
 * Converts between the world, the viewport and screen pixels for a camera. Projection, points and
 * rays all take their size from `HalfExtent`, so a change there keeps drawing and picking in
 * agreement.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"

namespace velo {

Camera* Camera::Main() {
    const auto found = std::ranges::find_if(all_, [](Camera* camera) { return camera->Owner().Tag() == "MainCamera"; });
    return found == all_.end() ? nullptr : *found;
}

void Camera::Render() {
    if (RenderSystem* system = RenderSystem::Current()) system->Draw(*this);
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

// Multiplied by `Aspect()` in `HalfExtent`, this cancels the screen's own aspect: a layout aspect
// of 0.5 on a screen of 0.4 gives 1.25, and 0.4 * 1.25 is 0.5 again.
float Camera::Widening() const { return target ? 1 : Screen::LayoutAspect() / Aspect(); }

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtent(nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfExtent(float distance) const {
    return Vec2{Aspect(), 1} * Widening() *
           (orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Owner().InverseTransformDirection(PreciseVec3{world} - Owner().PrecisePosition());
    const Vec2 half = HalfExtent(local.z);
    // In perspective the extent is zero in the camera's own plane, where the centre stands in for
    // a division by zero. Behind the camera it is negative, which mirrors x and y, so look at z
    // first.
    return {half.y == 0 ? Vec2{0.5f} : Vec2{local} / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToLocal(Vec3 viewport) const {
    return {(Vec2{viewport} * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return Owner().PrecisePosition() + PreciseVec3{Owner().TransformDirection(ViewportToLocal(viewport))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec2 viewport = screen / PixelSize();
    // Orthographic rays are all parallel; perspective ones fan out through a point at distance 1.
    const Vec3 direction = orthographic ? kForward : Normalized(ViewportToLocal({viewport, 1}));
    return {ViewportToWorldPoint({viewport, nearClip}), Owner().TransformDirection(direction)};
}

}  // namespace velo
