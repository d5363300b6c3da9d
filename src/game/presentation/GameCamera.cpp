/*
 * Poses the camera rig from a set of CameraView objects. UpdateCamera lets the views work out
 * their poses, then copies the current one to the rig or advances a blend; updateFixed_ decides
 * whether StepHelper or OnLateFrame calls it. SetView switches at once, while the two Transition
 * methods record a blend that FinishTransition closes. The riding view is held apart from the
 * current one, read from the preferences in OnCreate and written back when a run ends.
 */
#include "game/presentation/GameCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/VirtualCamera.h"
#include "game/rider/Player.h"
#include "game/scoring/ScoreManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

constexpr const char* kRidingViewKey = "ThirdPersonCamera";
constexpr float kSteadySpeed = 180;  ///< From this speed on, a close call does not shake the picture.

void Place(Object& object, const PreciseVec3& position, Quat rotation) {
    object.SetPrecisePosition(position);
    object.SetRotation(rotation);
}

}  // namespace

void GameCamera::OnCreate() {
    cameraShake_ = Owner().GetInChildren<velo::CameraShake>();
    cameraSway_ = Owner().GetInChildren<velo::CameraSway>();
    audioListener_ = Owner().GetInChildren<velo::AudioListener>();
    rigBrain_ = Owner().GetInChildren<CameraBrain>();
    if (rigBrain_) rigBrain_->SetEnabled(false);
    if (Object* views = World::Current().Find("Camera Views")) cameraViews_ = views->GetAllInChildren<CameraView>();

    // A stored view that cannot be ridden with would spoil every run from then on.
    constexpr auto kDefault = velo::CameraViewType::Birdseye;
    const auto stored =
        static_cast<velo::CameraViewType>(CloudPrefs::GetInt(kRidingViewKey, static_cast<int>(kDefault)));
    ChangeMotorcycleView(std::ranges::count(cameraViewsS, stored) > 0 ? stored : kDefault);
    // Set directly rather than through SetView, so Show is not called here. If the scene lacks the
    // view, this stays empty and UpdateCamera does nothing.
    currentCameraView_ = motorcycleCameraView_;
}

void GameCamera::OnEnable() {
    Listen(ScoreManager::scoreEvent, &GameCamera::scoreEvent);
    Listen(GameManager::endGameEvent, &GameCamera::endGameEvent);
    // OnDisable stops all routines, so the step loop has to be started anew on each enable.
    StartRoutine(StepHelper());
}

void GameCamera::scoreEvent(Player& scoringMotorcycle, float) {
    if (&scoringMotorcycle != GameState::i().Player || scoringMotorcycle.Speed() >= kSteadySpeed) return;
    cameraShake_->Add(Random().Float(0.1f, 0.15f));
}

void GameCamera::endGameEvent(GameType, EndGameType) {
    if (motorcycleCameraView_) CloudPrefs::SetInt(kRidingViewKey, static_cast<int>(motorcycleCameraView_->Type()));
}

void GameCamera::SetEnabled(bool enabled) {
    mainCamera->SetEnabled(enabled);
    if (audioListener_) audioListener_->SetEnabled(enabled);
}

float GameCamera::FieldOfView() const { return mainCamera->fieldOfView; }

void GameCamera::SetFOV(float fov) { mainCamera->fieldOfView = fov; }

void GameCamera::SetPlayer(Ref<Player> player) {
    player_ = player;
    TellRiderOfView();
}

void GameCamera::TellRiderOfView() const {
    // Called when the player changes and when the view does, since either may come first. Until
    // both are there it does nothing.
    if (player_ && currentCameraView_) player_->SetFirstPersonView(FirstPersonCamera());
}

Ref<CameraView> GameCamera::CameraViewForType(velo::CameraViewType type) const {
    for (CameraView* view : cameraViews_) {
        if (view->Type() == type) return view;
    }
    Log::Info("No camera view of type: {}", ToString(type));
    return nullptr;
}

CameraViewType GameCamera::CameraViewType() const {
    return currentCameraView_ ? currentCameraView_->Type() : velo::CameraViewType::TitleMain;
}

void GameCamera::SetView(CameraView* view) {
    // CameraViewForType gives null for a view that the scene lacks; the present view then stays
    // shown.
    if (!view) return;
    if (currentCameraView_) currentCameraView_->Hide();
    currentCameraView_ = view;
    view->Show();
    // Outside a blend, a memoryless view is updated only while it is current, so its pose may be
    // old. It must be posed before the rig copies it below.
    if (view->Memoryless()) view->UpdateCamera(0);
    SetTransform(view->Owner());
    TellRiderOfView();
}

void GameCamera::SetNextCameraView() {
    // With the default list, Third leads to Birdseye and Birdseye back to First. A current view
    // that is not in the list also leads to the first entry, so the list must not be empty.
    auto next = std::ranges::find(cameraViewsS, CameraViewType());
    if (next != cameraViewsS.end()) ++next;
    ChangeMotorcycleView(next == cameraViewsS.end() ? cameraViewsS.front() : *next);
    SetMotorcycleView();
}

void GameCamera::ChangeMotorcycleView(velo::CameraViewType type) {
    if (CameraView* view = CameraViewForType(type)) motorcycleCameraView_ = view;
}

void GameCamera::SetTransform(const Object& pose) { Place(Owner(), pose.PrecisePosition(), pose.Rotation()); }

void GameCamera::SetViewTransform(const Object& pose) {
    if (currentCameraView_) Place(currentCameraView_->Owner(), pose.PrecisePosition(), pose.Rotation());
}

void GameCamera::TransitionView(velo::CameraViewType target, float length) {
    CameraView* view = CameraViewForType(target);
    // With no target nothing changes, and with no current view to blend from the target is shown
    // at once.
    if (!view || !currentCameraView_) return SetView(view);
    // If a blend from A to B is cut off by one to C, B becomes the start, and the new blend mixes
    // B with C.
    if (IsTransitioning() && transitionType_ == TransitionType::ViewToView)
        currentCameraView_ = transitionToCameraView_;
    transitionToCameraView_ = view;
    // Where it would have been had it been posed all along: outside a blend, nothing freezes it.
    if (view->Memoryless() && !IsTransitioning()) view->UpdateCamera(0);
    currentCameraView_->Transition(false);
    view->Transition(true);
    BeginTransition(TransitionType::ViewToView, length);
}

void GameCamera::TransitionViewTransform(const Object& pose, float length) {
    if (!currentCameraView_) return;
    // The start is copied because AdvanceTransition overwrites the view's pose on each pass;
    // mixing from the live pose would bend the linear path.
    transitionStartPos_ = currentCameraView_->Position();
    transitionStartRot_ = currentCameraView_->Rotation();
    transitionEndPos_ = pose.PrecisePosition();
    transitionEndRot_ = pose.Rotation();
    BeginTransition(TransitionType::ViewTransform, length);
}

void GameCamera::BeginTransition(TransitionType type, float length) {
    transitionType_ = type;
    transitionTime_ = 0;
    transitionLength_ = length;
    cameraState_ = velo::CameraState::Transitioning;
    // Finished here because AdvanceTransition divides by the length. The state must already be
    // Transitioning, or StopTransition would return without doing anything.
    if (length <= 0) StopTransition();
}

void GameCamera::StopTransition() {
    if (!IsTransitioning()) return;
    FinishTransition();
    // At the end of a ViewTransform blend FinishTransition moves only the view, so the rig still
    // has to follow it.
    SetTransform(currentCameraView_->Owner());
}

void GameCamera::FinishTransition() {
    cameraState_ = velo::CameraState::Active;
    if (transitionType_ == TransitionType::ViewToView) return SetView(transitionToCameraView_);
    Place(currentCameraView_->Owner(), transitionEndPos_, transitionEndRot_);
}

void GameCamera::AdvanceTransition(float elapsedTime) {
    const float fraction = Clamp01(transitionTime_ / transitionLength_);
    CameraView& current = *currentCameraView_;
    if (transitionType_ == TransitionType::ViewToView) {
        const CameraView& target = *transitionToCameraView_;
        Place(Owner(), glm::mix(current.Position(), target.Position(), double{fraction}),
              Slerp(current.Rotation(), target.Rotation(), fraction));
    } else {
        // This runs after the views were updated, so it overrides the pose that the view worked
        // out for itself.
        Place(current.Owner(), glm::mix(transitionStartPos_, transitionEndPos_, double{fraction}),
              Slerp(transitionStartRot_, transitionEndRot_, fraction));
        SetTransform(current.Owner());
    }
    // Time is added after posing, so a blend opens at fraction 0. With length 1 and steps of 0.4
    // the fractions are 0, 0.4 and 0.8; the time then reaches 1.2, and the same pass jumps to the
    // exact end.
    transitionTime_ += elapsedTime;
    if (transitionTime_ > transitionLength_) FinishTransition();
}

// A step handler would run before the bodies move, and so trail a flying ragdoll by metres.
Routine GameCamera::StepHelper() {
    while (true) {
        co_await NextStep();
        if (updateFixed_) UpdateCamera(Time::Delta());
    }
}

void GameCamera::OnLateFrame() {
    if (!updateFixed_) UpdateCamera(Time::Delta());
    if (player_ && currentCameraView_ == motorcycleCameraView_) {
        // Only the riding view adjusts the sway: the length is 1 at speed 115, 0.725 at 157.5 and
        // 0.45 at 200.
        cameraSway_->swayLength = Lerp(1, 0.45f, InverseLerp(115, 200, player_->Speed()));
    }
}

void GameCamera::UpdateCamera(float elapsedTime) {
    if (!currentCameraView_) return;
    for (CameraView* view : cameraViews_) {
        // Each blend freezes some views where they were, so while one is under way every view is kept posed.
        if (!view->Memoryless() || view == currentCameraView_.Get() || IsTransitioning())
            view->UpdateCamera(elapsedTime);
    }
    // An Inactive rig matches neither branch: its views go on moving, but it stays put.
    if (IsTransitioning()) {
        AdvanceTransition(elapsedTime);
    } else if (cameraState_ == velo::CameraState::Active) {
        SetTransform(currentCameraView_->Owner());
    }
}

}  // namespace velo
