/*
 * Keeps the camera on a sphere around the rider and eases it between framings. SetCategory only
 * stores targets; UpdateCamera moves the current values towards them frame by frame. The
 * HandleInput routine, which runs from Show to Hide, merely records whether and where a drag
 * began, and Turn reads that to work out the rotation. Turn has three states in order of
 * precedence: easing to a category, following a drag, and springing back to rest.
 */
#include "game/presentation/StoreOrbitCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "game/frame/Inputx.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kCategorySeconds = 0.5f;
constexpr float kDragYawPerWidth = 400;  ///< Degrees for a drag across the whole screen.
constexpr float kDragPitchPerHeight = 120;

struct Framing {
    std::optional<float> distance;  ///< None keeps the distance of the category before.
    Vec3 offset;
    float fov;
    Vec3 euler;
};

Framing FramingFor(std::string_view name) {
    if (name == "Characters" || name == "Outfits") return {6.0f, {0, 1, 0}, 30, {340, 80, 0}};
    if (name == "Helmets") return {4.0f, {0, 1.5f, 0}, 30, {340, 80, 0}};
    if (name == "Bikes") return {{}, {0, 0.65f, 0.3f}, 34, {350, 60, 0}};
    if (name == "Bike Engines" || name == "Paint Jobs" || name == "Wheels") {
        return {{}, {0, 0.8f, -0.4f}, 28, {-26, 55, -30}};
    }
    return {7.0f, {0, 1, 0}, 30, {-26, 55, -30}};
}

/// The framings are made for a wide screen: on a narrower one the view opens up, so that the sides stay in the picture
/// rather than the top and bottom of what is framed being cut.
float FitToScreen(float fov) {
    constexpr float kFramedAspect = 16.f / 9;
    // Below 4:3 the camera itself shows more above and below.
    const float aspect = Screen::LayoutAspect();
    if (aspect >= kFramedAspect) return fov;
    // Widens the vertical angle so that the horizontal one stays as on a 16:9 screen. At 4:3 a
    // view of 30 degrees becomes about 39.3.
    return Degrees(2 * std::atan(std::tan(Radians(fov) / 2) * kFramedAspect / aspect));
}

// Called each frame with a small t, it closes part of the gap: at 60 frames a second, deltaTime *
// 10 is 0.167, which closes about 7%.
float SmoothTowards(float from, float to, float t) { return from + (to - from) * SmoothStep(0, 1, t); }

}  // namespace

void StoreOrbitCamera::OnCreate() {
    // Starting at the targets spares the first picture an ease from the defaults.
    motorcycleDistance = targetMotorcycleDist;
    rotation_ = startRot_ = targetRot_ = Euler(rotationEuler);
    offset_ = targetOffset;
    const Vec2 screen = Screen::Size();
    screenXRange_ = {screen.x * 0.2f, screen.x * 0.8f};
    screenYRange_ = {screen.y * 0.38f, screen.y * 0.9f};
}

void StoreOrbitCamera::Show() {
    CameraView::Show();
    clicking_ = animatingToCategory_ = false;
    Rig().SetUpdateFixed(false);
    mainCamera_ = Rig().MainCamera();
    // Stopped first, so that showing the view twice leaves one input loop, not two.
    StopRoutine("HandleInput");
    StartRoutine("HandleInput", HandleInput());
}

void StoreOrbitCamera::Hide() {
    CameraView::Hide();
    StopRoutine("HandleInput");
    // The routine may have been stopped in the middle of a drag, before its own InputUp.
    clicking_ = false;
}

void StoreOrbitCamera::SetCategory(std::string_view name) {
    const Framing framing = FramingFor(name);
    if (framing.distance) targetMotorcycleDist = *framing.distance;
    targetOffset = framing.offset;
    targetFOV = framing.fov;
    SetRotation(Euler(framing.euler));
}

void StoreOrbitCamera::SetRotation(Quat target) {
    targetRot_ = target;
    // Starting from the current rotation lets a new category interrupt a drag or an earlier ease
    // without a jump.
    animatingToCategoryStartRot_ = rotation_;
    animatingToCategoryTimer_ = 0;
    animatingToCategory_ = true;
}

void StoreOrbitCamera::InputDown() {
    // The screen may have changed size since the view was made.
    const Vec2 screen = Screen::Size();
    screenXRange_ = {screen.x * 0.2f, screen.x * 0.8f};
    screenYRange_ = {screen.y * 0.38f, screen.y * 0.9f};
    const Vec2 at = Inputx::InputPosition();
    // On a screen 1920 wide, a drag may start from 384 to 1536. A press outside is ignored until
    // it is released, even if it slides into the area.
    if (!screenXRange_.Contains(at.x) || !screenYRange_.Contains(at.y)) return;
    clicking_ = true;
    inputStartPos_ = at;
}

void StoreOrbitCamera::InputUp(bool) { clicking_ = false; }

Routine StoreOrbitCamera::HandleInput() {
    while (true) {
        if (Inputx::InputDownStart() && !CanvasSystem::Current().IsPointerOverUI()) {
            InputDown();
            while (Inputx::InputDown() && !Inputx::InputUp()) co_await NextFrame();
            InputUp(true);
        }
        co_await NextFrame();
    }
}

void StoreOrbitCamera::Turn(float deltaTime) {
    if (animatingToCategory_) {
        if (animatingToCategoryTimer_ < kCategorySeconds) {
            // Ease-out cubic over the half second.
            const float u = animatingToCategoryTimer_ / kCategorySeconds - 1;
            // u runs from -1 to 0: after 0.25 seconds it is -0.5, and the turn is already 0.875
            // done.
            rotation_ = Slerp(animatingToCategoryStartRot_, targetRot_, u * u * u + 1);
            animatingToCategoryTimer_ += deltaTime;
            return;
        }
        animatingToCategory_ = false;
        // The rest pose becomes what was last drawn, which may be a hair short of the target, so
        // nothing jumps when the ease ends.
        startRot_ = rotation_;
        return;
    }
    if (clicking_ && Inputx::InputDown()) {
        const Vec2 screen = Screen::Size();
        const Vec2 moved = Inputx::InputPosition() - inputStartPos_;
        // A drag is measured from the rest pose, not from where the orbit was when pressed. A
        // quarter of the screen's width turns it by 100 degrees.
        const Vec3 rest = EulerAngles(startRot_);
        rotation_ =
            Euler(rest.x + moved.y / screen.y * kDragPitchPerHeight, rest.y + moved.x / screen.x * kDragYawPerWidth, 0);
        return;
    }
    // At the default speed, 30 degrees take three seconds to undo.
    rotation_ = RotateTowards(rotation_, startRot_, springBackSpeed * deltaTime);
}

void StoreOrbitCamera::UpdateCamera(float deltaTime) {
    const Player* rider = Rider();
    if (!rider) return;
    Turn(deltaTime);
    // The clamp keeps a frame longer than 0.2 seconds from overshooting.
    offset_ = Lerp(offset_, targetOffset, Clamp01(deltaTime * 5));

    const PreciseVec3& centre = rider->Owner().PrecisePosition();
    Vec3 eye = rotation_ * Vec3{0, 0, motorcycleDistance};
    PreciseVec3 position = centre + PreciseVec3(eye);
    // The limits are heights in the world, not above the rider; a low orbit is lifted to 0.2 and
    // still aims at the rider.
    position.y = std::clamp(position.y, 0.2, 100.0);
    SetPosition(position);
    AimAt(centre, offset_);

    // Lens and distance wait until the rig's transition is over, while rotation and offset move on
    // regardless.
    if (visible_ && !Rig().IsTransitioning()) {
        if (mainCamera_)
            mainCamera_->fieldOfView = SmoothTowards(mainCamera_->fieldOfView, FitToScreen(targetFOV), deltaTime * 10);
        motorcycleDistance = SmoothTowards(motorcycleDistance, targetMotorcycleDist, deltaTime * 10);
    }
}

}  // namespace velo
