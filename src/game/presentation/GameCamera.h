#pragma once

#include <vector>

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/CameraView.h"

namespace velo {

class AudioListener;
class Camera;
class CameraBrain;
class CameraShake;
class CameraSway;
class Collider;

enum class CameraState {
    Active = 0,    ///< The rig stands where the current view does.
    Inactive = 1,  ///< It stays where other code puts it.
    Transitioning = 2,
};

enum class TransitionType {
    ViewToView = 0,     ///< A blend between two views, which may both be moving.
    ViewTransform = 1,  ///< The current view itself travels to a fixed pose.
};

/// The rig that carries a scene's camera and ears. It works out no pose of its own: it copies one `CameraView`, or
/// blends two. Asking for a view that the scene lacks is logged, and changes nothing.
class GameCamera : public SingletonScript<GameCamera> {
public:
    Ref<Camera> mainCamera;
    /// Dialogs switch it on, so that a touch does not reach what is in the scene behind them.
    Ref<Collider> inputBlocker;
    /// The riding views, in the order in which the player steps through them.
    std::vector<velo::CameraViewType> cameraViewsS{velo::CameraViewType::First, velo::CameraViewType::Third,
                                                   velo::CameraViewType::Birdseye};

    // Its parts.
    Object& CameraTransform() const { return Owner(); }
    Ref<Camera> MainCamera() const { return mainCamera; }
    Ref<velo::CameraShake> CameraShake() const { return cameraShake_; }
    Ref<velo::CameraSway> CameraSway() const { return cameraSway_; }
    Ref<velo::AudioListener> AudioListener() const { return audioListener_; }
    /// Disabled, until something lets virtual cameras steer the main one.
    Ref<CameraBrain> RigBrain() const { return rigBrain_; }
    /// The main camera and the ears.
    void SetEnabled(bool enabled);
    /// Vertical, in degrees.
    float FieldOfView() const;
    void SetFOV(float fov);

    Ref<Player> FollowPlayer() const { return player_; }
    void SetPlayer(Ref<Player> player);
    velo::CameraState CameraState() const { return cameraState_; }
    void SetCameraState(velo::CameraState state) { cameraState_ = state; }
    /// Whether it moves in fixed steps rather than once a frame.
    bool UpdateFixed() const { return updateFixed_; }
    void SetUpdateFixed(bool fixed) { updateFixed_ = fixed; }
    void NewGame() { updateFixed_ = false; }

    // Views.
    Ref<CameraView> CurrentCameraView() const { return currentCameraView_; }
    /// The one that the player rides with. It is stored at the end of each run.
    Ref<CameraView> MotorcycleCameraView() const { return motorcycleCameraView_; }
    Ref<CameraView> CameraViewForType(velo::CameraViewType type) const;
    /// The current view's; `TitleMain` while there is none.
    velo::CameraViewType CameraViewType() const;
    bool FirstPersonCamera() const { return CameraViewType() == velo::CameraViewType::First; }
    bool ThirdPersonCamera() const { return CameraViewType() == velo::CameraViewType::Third; }
    bool BirdsEyeCamera() const { return CameraViewType() == velo::CameraViewType::Birdseye; }
    bool IsAnimating() const { return currentCameraView_ && currentCameraView_->IsAnimating(); }

    void SetView(velo::CameraViewType type) { SetView(CameraViewForType(type)); }
    void SetView(CameraView* view);
    void SetMotorcycleView() { SetView(motorcycleCameraView_); }
    /// Shows the next riding view, and keeps it as the player's choice.
    void SetNextCameraView();
    /// Without showing it.
    void ChangeMotorcycleView(velo::CameraViewType type);

    /// Moves the rig, which stays there only while it is `Inactive`.
    void SetTransform(const Object& pose);
    /// Moves the current view.
    void SetViewTransform(const Object& pose);

    // Transitions are linear, and take `length` seconds of scaled time. One of no length is over at once.
    bool IsTransitioning() const { return cameraState_ == velo::CameraState::Transitioning; }
    /// During another blend, it starts from that one's target.
    void TransitionView(velo::CameraViewType target, float length);
    /// To where `pose` is now.
    void TransitionViewTransform(const Object& pose, float length);
    /// Jumps to the end.
    void StopTransition();

private:
    /// Early, so that whatever faces or follows the camera late in a frame finds it in its place.
    int Order() const override { return -10; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnLateFrame() override;

    void scoreEvent(Player& scoringMotorcycle, float gap);
    void endGameEvent(GameType, EndGameType);

    Routine StepHelper();
    void UpdateCamera(float elapsedTime);
    void BeginTransition(TransitionType type, float length);
    void AdvanceTransition(float elapsedTime);
    void FinishTransition();
    void TellRiderOfView() const;

    std::vector<Ref<CameraView>> cameraViews_;
    Ref<CameraView> currentCameraView_, motorcycleCameraView_;
    Ref<velo::CameraShake> cameraShake_;
    Ref<velo::CameraSway> cameraSway_;
    Ref<velo::AudioListener> audioListener_;
    Ref<CameraBrain> rigBrain_;
    Ref<Player> player_;
    velo::CameraState cameraState_ = velo::CameraState::Active;
    bool updateFixed_ = true;

    TransitionType transitionType_ = TransitionType::ViewToView;
    float transitionTime_ = 0, transitionLength_ = 0;
    Ref<CameraView> transitionToCameraView_;
    PreciseVec3 transitionStartPos_, transitionEndPos_;
    Quat transitionStartRot_, transitionEndRot_;
};

}  // namespace velo
