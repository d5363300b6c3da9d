#include "game/presentation/ScriptedViews.h"

#include "game/frame/GameManager.h"
#include "game/frame/Vectorx.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kCloseFOV = 50;
constexpr Vec3 kChest{0, 1.3f, 0};
constexpr Vec3 kEndOffset{4, 1.7f, -7};

/// Keeps a view that stands beside the rider on this side of the barrier.
PreciseVec3 OverRoad(PreciseVec3 place) {
    place.x = std::min<double>(place.x, CameraUtilities::kSideLimit);
    return place;
}

void WatchFinish(CameraView& view, const Player& rider) {
    const PreciseVec3& body = rider.GhostMotorcycle()->Owner().PrecisePosition();
    view.SetPosition(OverRoad(body + PreciseVec3(kEndOffset)));
    view.SetRotation(LookRotation(Vec3(body - view.Position()) + kChest));
}

}  // namespace

void SweepingView::Show() {
    CameraView::Show();
    length_ = seconds_;
    timer_ = 0;
    UpdateCamera(0);
}

void SweepingView::UpdateCamera(float deltaTime) {
    if (!Rider() || length_ == 0) return;
    Sweep(*Rider(), timer_ / length_);
    timer_ = std::min(timer_ + deltaTime, length_);
}

void SweepingView::PassAlongside(const Player& rider, float fraction) {
    PlaceAt(rider.Owner().PrecisePosition(), Vector3x::Hermite({4, 1.7f, 4}, {3, 1.7f, -6}, fraction));
    AimAt(rider.Owner().PrecisePosition(), kChest);
}

void IntroAnimatedCamera::Sweep(const Player& rider, float fraction) {
    PreciseVec3 subject = rider.Owner().PrecisePosition();
    if (GameManager::MultiplayerGame()) {
        // From the centre line, with a rider on either side.
        subject.x = 0;
        PlaceAt(subject, {0, 3.2f, -5.5f});
    } else {
        PlaceAt(subject, Vector3x::Hermite({3, 1.7f, 0}, {3, 1.7f, -5.5f}, fraction));
    }
    AimAt(subject, {0, 0.7f, 2.5f});
}

void IntroAnimatedFullCamera::Sweep(const Player& rider, float fraction) {
    PassAlongside(rider, fraction);
    if (Rig().CurrentCameraView() == this) {
        Rig().SetFOV(Mathfx::Hermite(kCloseFOV, CameraUtilities::defaultFOV, fraction));
    }
}

void IntroAnimatedVSCamera::Show() {
    SweepingView::Show();
    Rig().SetFOV(kCloseFOV);
}

void EndVSCamera::Show() {
    SweepingView::Show();
    Rig().SetFOV(kCloseFOV);
}

void EndVSCamera::Sweep(const Player& rider, float) { WatchFinish(*this, rider); }

void EndPlayerChallengeCamera::Show() {
    CameraView::Show();
    Rig().SetUpdateFixed(true);
    Rig().SetFOV(kCloseFOV);
    UpdateCamera(0);
}

void EndPlayerChallengeCamera::UpdateCamera(float deltaTime) {
    const Player* rider = Rider();
    if (!rider) return;
    // Riders face against their travel.
    if (independent) return PlaceAt(Position(), playerForward_ * -speed * deltaTime);
    WatchFinish(*this, *rider);
    playerForward_ = WithY(rider->GhostMotorcycle()->Owner().Forward(), 0);
    speed = rider->Speed();
}

}  // namespace velo
