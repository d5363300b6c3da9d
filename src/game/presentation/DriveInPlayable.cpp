/*
 * Stages a short introduction of an opponent. Play hangs the rider under playerGroup, hands
 * picture and sound to a second camera and starts PlayableHelper. That routine runs the timeline
 * with a taunt and a gear shift on timers, until time runs out, a touch comes or the rider is
 * gone. Then it releases the rider and gives the view back.
 */
#include "game/presentation/DriveInPlayable.h"

#include "engine/animation/Timeline.h"
#include "engine/audio/AudioListener.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "game/frame/Inputx.h"
#include "game/presentation/CameraManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/VirtualCamera.h"
#include "game/rider/Bike.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/ui/FloatingName.h"

namespace velo {

DriveInPlayable::DriveInPlayable() {
    // CallAfter refers to these handlers by name, so the strings must match those used in
    // PlayableHelper.
    Answer("RandomTaunt", &DriveInPlayable::RandomTaunt);
    Answer("ShiftGear", &DriveInPlayable::ShiftGear);
}

void DriveInPlayable::OnCreate() {
    director_ = GetComponent<TimelinePlayer>();
    playerGroup->SetChildrenActive(false);
    Object& camera = NewObject("Drive In Camera");
    // Switched off before its parts are added, so its camera and listener stay idle until
    // TakeOverView.
    camera.SetActive(false);
    playableCamera_ = camera.Add<Camera>();
    camera.Add<AudioListener>();
    camera.Add<CameraBrain>();
}

RoutineHandle DriveInPlayable::Play(Player& motorcycle) {
    Owner().SetActive(true);
    motorcycle_ = motorcycle;
    motorcycle.Owner().SetParent(playerGroup);
    motorcycle.SetKinematic(true);
    if (const Bike* bike = motorcycle.bike) bike->Engine()->Play();
    // Local values, so they must come after SetParent: the rider sits at the group's origin,
    // turned half round.
    motorcycle.Owner().SetLocalPosition(kZero);
    motorcycle.Owner().SetLocalEuler({0, 180, 0});
    TakeOverView(true);
    return StartRoutine("PlayableHelper", PlayableHelper());
}

void DriveInPlayable::TakeOverView(bool takeOver) {
    const GameCamera& rig = *GameCamera::i();
    const Camera& main = *rig.MainCamera();
    playableCamera_->cullingMask = main.cullingMask;
    playableCamera_->nearClip = main.nearClip;
    playableCamera_->farClip = main.farClip;
    // The main camera stays enabled, so this one needs a higher order to be seen over it.
    playableCamera_->order = main.order + 1;
    playableCamera_->Owner().SetActive(takeOver);
    CameraManager::SetActiveCameraGO(takeOver ? *playableCamera_ : *rig.MainCamera());
    rig.AudioListener()->SetEnabled(!takeOver);
    playing_ = takeOver;
}

Routine DriveInPlayable::PlayableHelper() {
    constexpr float kSkippableAfter = 1;
    // Its close shots would put the name over the rider's head under the letterbox; the banner names the rival.
    const Ref<TextMesh> nameTag = motorcycle_->FloatingName() ? motorcycle_->FloatingName()->textMesh : nullptr;
    // Remembered so that a tag that was already hidden is not switched on at the end.
    const bool named = nameTag && nameTag->Enabled();
    if (named) nameTag->SetEnabled(false);
    director_->Play();
    CallAfter("RandomTaunt", Random().Float(0.5f, 1.5f));
    CallAfter("ShiftGear", 4);
    // The rider is tested again each frame, because it may vanish while the routine waits.
    for (float timer = 0; timer < kLength && motorcycle_; timer += Time::Delta()) {
        if (timer > kSkippableAfter && Inputx::InputDown()) break;
        co_await NextFrame();
    }
    if (motorcycle_) {
        motorcycle_->Owner().SetParent(nullptr);
        motorcycle_->SetKinematic(false);
    }
    // After a touch at 2 seconds the gear shift due at 4 is still pending, and must not fire
    // later.
    CancelAllCalls();
    TakeOverView(false);
    director_->Stop();
    if (named && nameTag) nameTag->SetEnabled(true);
}

void DriveInPlayable::RandomTaunt() {
    if (motorcycle_) motorcycle_->Taunt(Player::kRandomTrick);
}

void DriveInPlayable::ShiftGear() {
    if (const Bike* bike = motorcycle_ ? motorcycle_->bike.Get() : nullptr) bike->Engine()->ShiftGear();
}

}  // namespace velo
