/*
 * Turns boosting and braking into camera effects late in each frame, while a living rider under
 * the player's control is in an active game. The view picks a set of angles, and the field of
 * view, the first-person path's offset and the two vignettes then follow the rider's state.
 * Boosting takes precedence over braking in all three.
 */
#include "game/presentation/CameraEffects.h"

#include <optional>

#include "engine/render/Quality.h"
#include "game/frame/GameState.h"
#include "game/presentation/FirstPersonCameraPath.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/Vignette.h"
#include "game/rider/Bike.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kFieldOfViewRate = 10;  ///< Degrees a second, but for a boost.
constexpr float kLowBrakePower = 40;

/// Fields of view, in degrees.
struct Lens {
    float normal, boosting, braking;
    float boostRate;
};

std::optional<Lens> LensOf(CameraViewType view) {
    switch (view) {
        // A boost widens from 50 to 62 at 3.2 degrees a second, which takes 3.75 seconds; the
        // return at 10 takes 1.2.
        case CameraViewType::Third: return Lens{50, 62, 38, 3.2f};
        // The other way round from the other two views: boosting narrows the angle, and braking
        // widens it.
        case CameraViewType::First: return Lens{50, 42, 55, 3};
        case CameraViewType::Birdseye: return Lens{60, 68, 48, 3.2f};
        // Other views have no lens, and OnLateFrame then leaves the camera and vignettes alone.
        default: return std::nullopt;
    }
}

void UpdateVignettes(const Player& rider) {
    Vignette& speed = *Vignette::i();
    BrakeVignette& brake = *BrakeVignette::i();
    if (rider.isBoosting) {
        // Waits for a running animation, so that a show is not begun again each frame. At quality
        // level 0 this vignette is left out.
        if (!speed.IsVisible() && !speed.Animating() && Quality::Current().level > 0) speed.Show(1);
    } else if (rider.isBraking) {
        if (!brake.Visible() && !brake.Animating() && rider.BrakePower() < kLowBrakePower) brake.Show();
    } else {
        // Reached only when the rider neither boosts nor brakes, so going from one to the other
        // hides nothing.
        if (brake.Visible() && !brake.Animating()) brake.Hide(false);
        if (speed.IsVisible() && !speed.Animating()) speed.Hide(false);
    }
}

}  // namespace

void CameraEffects::OnLateFrame() {
    const Player* rider = GameState::i().Player;
    if (!rider || !rider->IsAlive() || !rider->PlayerControlled() || !GameState::i().GameActive) return;
    GameCamera& rig = *GameCamera::i();
    const std::optional<Lens> lens = LensOf(rig.CameraViewType());
    if (!lens) return;

    const float target = rider->isBoosting ? lens->boosting : rider->isBraking ? lens->braking : lens->normal;
    const float rate = rider->isBoosting ? lens->boostRate : kFieldOfViewRate;
    rig.SetFOV(MoveTowards(rig.FieldOfView(), target, rate * Time::Delta()));
    SlideEyes(*rider);
    UpdateVignettes(*rider);
}

void CameraEffects::SlideEyes(const Player& rider) const {
    const Bike* bike = rider.bike;
    FirstPersonCameraPath* path = bike ? bike->FirstPersonCameraPath().Get() : nullptr;
    if (!path) return;
    const float target = rider.isBoosting ? maxZOffset : rider.isBraking ? -maxZOffset : 0;
    // The slower or faster return after a boost uses the braking rate, as the boost has ended by
    // then.
    const float rate = rider.isBoosting ? accelerateDelta : decelerateDelta;
    path->zOffset = MoveTowards(path->zOffset, target, rate * Time::Delta());
}

}  // namespace velo
