#include "game/presentation/ScriptedViews.h"

#include <array>
#include <optional>

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Vectorx.h"
#include "game/presentation/CameraClearance.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kCloseFOV = 50;
constexpr Vec3 kChest{0, 1.3f, 0};
/// Behind the rider and to the side of the centre line, where no roadside hazard stands; then the other side; then
/// higher up. Their x turns round when the rider is right of the centre.
constexpr std::array<Vec3, 4> kEndOffsets{Vec3{4, 1.7f, -7}, Vec3{-4, 1.7f, -7}, Vec3{3, 4.5f, -9}, Vec3{-3, 4.5f, -9}};
/// Above the tallest vehicle, for a view that is left standing in the traffic.
constexpr float kAboveTraffic = 6;
constexpr float kRiseRate = 3;  ///< Of the remaining height, per second.
/// How far a closing view that is let go travels on, with some to spare: see `EndGamePlayerChallengePlayable`.
constexpr float kEndTravel = 30;

/// Keeps a view that stands beside the rider on this side of the barrier.
PreciseVec3 OverRoad(PreciseVec3 place) {
    place.x = std::clamp<double>(place.x, -CameraUtilities::kSideLimit, CameraUtilities::kSideLimit);
    return place;
}

PreciseVec3 FinishBody(const Player& rider) { return rider.GhostMotorcycle()->Owner().PrecisePosition(); }

/// The first of the offsets from which the rider can be seen, and the way on is open if the view will travel; the
/// first that sees the rider if none has an open way, and the first of all if none does.
Vec3 ChooseFinishOffset(const Player& rider, bool travels) {
    const PreciseVec3 body = FinishBody(rider), chest = body + PreciseVec3(kChest);
    const Vec3 ahead = WithY(-rider.GhostMotorcycle()->Owner().Forward(), 0);
    const float towardsCentre = body.x > 0 ? -1.f : 1.f;
    std::optional<Vec3> seeing;
    for (Vec3 offset : kEndOffsets) {
        offset.x *= towardsCentre;
        const PreciseVec3 place = OverRoad(body + PreciseVec3(offset));
        if (!CameraClearance::ClearSight(place, chest)) continue;
        if (!travels || CameraClearance::ClearPath(place, ahead, kEndTravel)) return offset;
        if (!seeing) seeing = offset;
    }
    return seeing.value_or(Vec3{kEndOffsets.front().x * towardsCentre, kEndOffsets.front().y, kEndOffsets.front().z});
}

void WatchFinish(CameraView& view, const Player& rider, Vec3 offset) {
    const PreciseVec3 body = FinishBody(rider);
    view.SetPosition(OverRoad(body + PreciseVec3(offset)));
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
    // On the side away from the other rider, if there is one, whom the view would otherwise pass through.
    const GameState& state = GameState::i();
    const Player* other = &rider == state.Player.Get() ? state.Opponent.Get() : state.Player.Get();
    const float side = other && other->Owner().Position().x > rider.Owner().Position().x ? -1.f : 1.f;
    const Vec3 from{4 * side, 1.7f, 4}, to{3 * side, 1.7f, -6};
    PlaceAt(rider.Owner().PrecisePosition(), Vector3x::Hermite(from, to, fraction));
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
    if (Rider()) offset_ = ChooseFinishOffset(*Rider(), false);
    SweepingView::Show();
    Rig().SetFOV(kCloseFOV);
}

void EndVSCamera::Sweep(const Player& rider, float) { WatchFinish(*this, rider, offset_); }

void EndPlayerChallengeCamera::Show() {
    if (Rider()) offset_ = ChooseFinishOffset(*Rider(), true);
    CameraView::Show();
    Rig().SetUpdateFixed(true);
    Rig().SetFOV(kCloseFOV);
    UpdateCamera(0);
}

void EndPlayerChallengeCamera::UpdateCamera(float deltaTime) {
    const Player* rider = Rider();
    if (!rider) return;
    // Riders face against their travel.
    if (independent) {
        // The traffic goes on, and would drive through a view that stands on the road.
        const float rise = (kAboveTraffic - static_cast<float>(Position().y)) * std::min(1.f, kRiseRate * deltaTime);
        PlaceAt(Position(), playerForward_ * -speed * deltaTime + kUp * std::max(rise, 0.f));
        // Tilting down as it rises, or the rider would sink out of the picture.
        return AimAt(FinishBody(*rider), kChest);
    }
    WatchFinish(*this, *rider, offset_);
    playerForward_ = WithY(rider->GhostMotorcycle()->Owner().Forward(), 0);
    speed = rider->Speed();
}

}  // namespace velo
