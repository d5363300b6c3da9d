/*
 * Turns a dragged pointer into an orbit round a followed object, and hands the main camera from
 * the riding rig to that orbit and back. Show and Hide change priorities at once and leave the
 * last step to a delayed routine; each stops the other's routine first, so that a quick reversal
 * is not undone by a late step. In between, OnLateFrame keeps the transition camera at the rig's
 * pose, which is where both blends meet the riding view.
 */
#include "game/presentation/PhotoModeOrbitCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "game/frame/Inputx.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraView.h"
#include "game/presentation/CameraViewMasks.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/Vignette.h"

namespace velo {
namespace {

constexpr float kDefaultYaw = 62;
constexpr float kStartHeight = 75;

}  // namespace

void FreeLookCamera::OnFrame() {
    if (!Inputx::InputDown()) {
        dragging_ = false;
        return;
    }
    const Vec2 at = Inputx::InputPosition();
    if (Inputx::InputDownStart()) {
        // A press that starts over the UI stays ignored until it is released, even if the pointer
        // slides off it.
        dragging_ = !CanvasSystem::Current().IsPointerOverUI();
    } else if (dragging_) {
        const Vec2 moved = (at - lastPointer_) / Screen::Size();
        // Adding 360 keeps the operand of fmod positive on a leftward drag: from yaw 10, a tenth
        // of the width to the left gives 10 - 30 + 360 = 340.
        axisX = std::fmod(axisX + moved.x * degreesPerWidth + 360, 360.0f);
        axisY = std::clamp(axisY - moved.y * heightPerHeight, 0.0f, 100.0f);
    }
    // Also stored on the frame of the press, so that the first drag step is measured from there
    // and not from the previous drag.
    lastPointer_ = at;
}

void FreeLookCamera::Track() {
    if (!follow) return;
    // From level with the bike to nearly straight above it.
    const float pitch = Lerp(-5.0f, 80.0f, axisY / 100);
    // At height 75 the pitch is -5 + 85 * 0.75 = 58.75 degrees. Turning a fixed offset keeps the
    // distance at `radius` for any pitch and yaw.
    const Vec3 away = Euler(pitch, axisX, 0) * Vec3{0, 0, -radius};
    const PreciseVec3 centre = follow->PrecisePosition() + PreciseVec3(Vec3{0, lookHeight, 0});
    Owner().SetPrecisePosition(centre + PreciseVec3(away));
    Owner().SetRotation(LookRotation(-away));
}

void PhotoModeOrbitCamera::SetPriorities(int orbit, int transition) {
    // Either camera may be unset, and the other still gets its priority.
    if (orbitVirtualCamera) orbitVirtualCamera->priority = orbit;
    if (transitionVCam) transitionVCam->priority = transition;
}

void PhotoModeOrbitCamera::Show(Object& target) {
    GameCamera& rig = *GameCamera::i();
    Camera& camera = *rig.MainCamera();
    StopRoutine("HideFinish");
    if (CameraBrain* brain = rig.RigBrain()) {
        // Detached from the rig, the camera no longer inherits its shake and sway; keeping the
        // world pose avoids a jump.
        camera.Owner().SetParent(nullptr, Keep::WorldPose);
        brain->SetEnabled(true);
    }
    // Start from the transition camera, which holds the higher priority until ShowFinish swaps the
    // two.
    if (transitionVCam) camera.Owner().SetPose(transitionVCam->Owner().Position(), transitionVCam->Owner().Rotation());

    CameraViewMasks::i()->SetMask(CameraViewMasks::i()->storePhotoModeMask);
    camera.clearMode = ClearMode::SolidColor;
    camera.backgroundColor = background;

    orbitVirtualCamera->follow = target;
    orbitVirtualCamera->lookAt = target;
    SetPriorities(0, 10);
    orbitVirtualCamera->axisY = kStartHeight;
    orbitVirtualCamera->axisX = kDefaultYaw;
    StopRoutine("ShowFinish");
    StartRoutine("ShowFinish", ShowFinish());

    Vignette::i()->ShowImmediately(1);
    visible_ = true;
}

Routine PhotoModeOrbitCamera::ShowFinish() {
    // The short wait lets the brain pick up the transition camera first; with both changes in one
    // step there would be nothing to blend from.
    co_await Seconds(0.01f);
    SetPriorities(10, 0);
}

void PhotoModeOrbitCamera::Hide(bool immediately) {
    SetPriorities(0, 10);
    // A yaw from 10 to 90 is kept, and one outside goes back to the default: 45 stays, 200 becomes
    // 62.
    if (orbitVirtualCamera && (orbitVirtualCamera->axisX < 10 || orbitVirtualCamera->axisX > 90)) {
        orbitVirtualCamera->axisX = kDefaultYaw;
    }
    StopRoutine("ShowFinish");
    StopRoutine("HideFinish");
    // The brain stays enabled during this delay, which leaves it time to blend back to the
    // transition camera.
    StartRoutine("HideFinish", HideFinish(immediately ? 0.01f : 0.35f));
    if (Vignette* vignette = Vignette::Exists() ? Vignette::i().Get() : nullptr; vignette && vignette->IsVisible())
        vignette->Hide(false);
    visible_ = false;
}

Routine PhotoModeOrbitCamera::HideFinish(float delay) {
    co_await Seconds(delay);
    GameCamera* rig = GameCamera::i();
    // The rig may have gone during the wait.
    if (!rig) co_return;
    // Disabled before the camera is attached again, or the brain would go on moving it against its
    // parent.
    if (CameraBrain* brain = rig->RigBrain()) brain->SetEnabled(false);
    Camera& camera = *rig->MainCamera();
    if (CameraSway* sway = rig->CameraSway()) {
        camera.Owner().SetParent(rig->CameraShake() ? &rig->CameraShake()->Owner() : &rig->Owner(), Keep::LocalPose);
        // With a zero local pose, the camera takes its place and rotation wholly from the parent
        // chosen above.
        camera.Owner().SetLocalPosition({});
        camera.Owner().SetLocalRotation(Quat{1, 0, 0, 0});
        sway->SetDefaultOrientation();
        sway->Stop();
        sway->Begin();
    }
    CameraViewMasks::i()->SetMask(CameraViewMasks::i()->titleMask);
    camera.clearMode = ClearMode::Sky;
}

void PhotoModeOrbitCamera::OnLateFrame() {
    const GameCamera* rig = GameCamera::i();
    if (!rig || !transitionVCam) return;
    Object& shadow = transitionVCam->Owner();
    const CameraBrain* brain = rig->RigBrain();
    // While the brain drives the main camera, the rig's own object is the reference; otherwise the
    // current view is, so the pose is already up to date when Show reads it.
    if (brain && brain->Enabled()) {
        shadow.SetPose(rig->Owner().Position(), rig->Owner().Rotation());
    } else if (const CameraView* view = rig->CurrentCameraView()) {
        shadow.SetPrecisePosition(view->Position());
        shadow.SetRotation(view->Rotation());
        if (rig->MainCamera()) transitionVCam->fieldOfView = rig->MainCamera()->fieldOfView;
    }
}

}  // namespace velo
