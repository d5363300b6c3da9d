/*
 * Animates the multiplier on the crash camera's distance, and moves the game camera over to the
 * ragdoll.
 */
#include "game/presentation/CameraAnimations.h"

#include "game/frame/GameManager.h"
#include "game/frame/Mathfx.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/GameCamera.h"

namespace velo {

void CameraAnimations::OnEnable() {
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        // A zoom still running would overwrite the reset in its next frame, so it is stopped
        // first.
        StopAllRoutines();
        SetTestValues();
    });
}

Routine CameraAnimations::ZoomHelper() {
    constexpr float kLength = 0.3f;
    const float start = crashCameraMultiplier_;
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        // Relative to the present value, so zooms add up: 1 goes towards 0.8, and a second one
        // towards 0.64.
        crashCameraMultiplier_ = Mathfx::Hermite(start, 0.8f * start, timer / kLength);
        co_await NextFrame();
    }
}

Routine CameraAnimations::MoveHelper() {
    constexpr float kLength = 0.25f;
    const Ref<GameCamera> rig = GameCamera::i();
    rig->SetFOV(CameraUtilities::defaultFOV);
    // The scale is read once: at 0.2, the 0.25 seconds become 0.05 of scaled time.
    rig->TransitionView(CameraViewType::Ragdoll, kLength * Time::Scale());
    while (rig->IsTransitioning()) co_await NextFrame();
}

}  // namespace velo
