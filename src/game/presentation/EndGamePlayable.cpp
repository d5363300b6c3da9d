/*
 * Runs the two closing scenes as routines. Both make the rider swerve and invincible, switch the
 * rig to a view of their own, wait half a second, dim the picture and ease a speed down over
 * kSlowDownLength. The challenge scene slows its camera, the versus scene the body that it gets
 * from the player.
 */
#include "game/presentation/EndGamePlayable.h"

#include "engine/render/Quality.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/ScriptedViews.h"
#include "game/presentation/Vignette.h"
#include "game/rider/Bike.h"
#include "game/rider/CharacterController.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/ui/Fader.h"

namespace velo {
namespace {

constexpr float kSlowDownLength = 1.1f;  ///< Seconds.

void SwerveToSafety(Player& motorcycle) {
    motorcycle.ForceTurn();
    motorcycle.MakeInvincible(true);
    motorcycle.StopAllCollisions();
}

Routine FadeOut() {
    co_await Seconds(0.5f);
    Fader::i()->FadeToBlack(1.1f);
}

void Dim(Component& cutScene) {
    // The PvP fade waits in a routine of its own, so the caller can begin slowing down at once.
    // Other game types get the vignette, and only from quality level 2 up.
    if (GameState::i().GameType == GameType::PvP) {
        cutScene.StartRoutine("FadeOut", FadeOut());
    } else if (Quality::Current().level >= 2) {
        Vignette::i()->Show(1);
    }
}

}  // namespace

RoutineHandle EndGamePlayerChallengePlayable::Play(Player& motorcycle) {
    return StartRoutine("PlayableHelper", PlayableHelper(motorcycle));
}

Routine EndGamePlayerChallengePlayable::PlayableHelper(Ref<Player> motorcycle) {
    SwerveToSafety(*motorcycle);
    // Before the view is shown, or it would open where the last run left it.
    camera->independent = false;
    GameCamera::i()->SetView(CameraViewType::EndPlayerChallenge);
    if (const Bike* bike = motorcycle->bike) bike->Engine()->NearMissRev();
    co_await Seconds(0.5f);

    // Read after the wait, while the camera still follows, and cut by a fifth: a camera at 50
    // starts slowing from 40.
    const float startSpeed = camera->speed * 0.8f;
    camera->independent = true;
    Dim(*this);
    for (float timer = 0; timer < kSlowDownLength; timer += Time::Delta()) {
        camera->speed = Mathfx::Hermite(startSpeed, 0, timer / kSlowDownLength);
        co_await NextFrame();
    }
    co_await Seconds(0.5f);
}

RoutineHandle EndGameVSPlayable::Play(Player& motorcycle) {
    return StartRoutine("PlayableHelper", PlayableHelper(motorcycle));
}

Routine EndGameVSPlayable::PlayableHelper(Ref<Player> motorcycle) {
    SwerveToSafety(*motorcycle);
    GameCamera::i()->SetView(CameraViewType::EndVS);
    co_await Seconds(0.5f);

    const Ref<CharacterController> body = GameState::i().Player->GhostMotorcycle();
    const float startSpeed = body->Speed();
    Dim(*this);
    for (float timer = 0; timer < kSlowDownLength; timer += Time::Delta()) {
        body->independent = true;
        body->SetSpeed(Mathfx::Hermite(startSpeed, 0, timer / kSlowDownLength));
        co_await NextFrame();
    }
    // The handle that Play returned is still running here, so code waiting on it goes on only
    // after this pause.
    co_await Seconds(1.5f);
}

}  // namespace velo
