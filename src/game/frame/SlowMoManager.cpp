/*
 * Drops the pace of time, physics steps and music together, holds it, then eases it back while the
 * sound effect fades. One named routine does this, and it lets pauses pass before it touches the
 * pace.
 */
#include "game/frame/SlowMoManager.h"

#include "engine/audio/AudioSource.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PauseManager.h"
#include "game/presentation/MusicManager.h"

namespace velo {
namespace {

constexpr float kSlowest = 0.5f;

/// The step shrinks with the scale, so that a slowed crash is stepped as often on screen.
void SetPace(float pace) {
    Time::SetScale(pace);
    Time::SetStep(pace * GameManager::kStepLength);
    MusicManager::i()->SetPitch(pace);
}

}  // namespace

void SlowMoManager::OnEnable() {
    Listen(GameManager::newGameEvent, [this](GameType, bool) {
        StopRoutine("SlowMoHelper");
        slowMoAudioObj->Stop();
    });
    // Only the sound stops here; the routine goes on and brings the pace back.
    Listen(GameManager::endGameEvent, [this](GameType, EndGameType) { slowMoAudioObj->Stop(); });
}

void SlowMoManager::OnStep() { secondsSinceLastSlowMo_ += Time::Step() * Time::Scale(); }

void SlowMoManager::SlowMo() {
    const bool againstOthers = GameManager::MultiplayerGame() || GameManager::ModeUsesNewSpawning();
    // Event runs are let through even if they count as runs against others.
    if (secondsSinceLastSlowMo_ < 0.2f || (againstOthers && GameState::i().GameType != GameType::Event)) return;
    secondsSinceLastSlowMo_ = 0;
    // Two routines at once would both set the pace.
    StopRoutine("SlowMoHelper");
    StartRoutine("SlowMoHelper", SlowMoHelper());
}

Routine SlowMoManager::NextUnpausedFrame() {
    do {
        // The flag clears before PauseHelper restores the scale, so the scale is tested too; a
        // pace set in between would be overwritten.
        co_await NextFrame();
    } while (PauseManager::Paused() || Time::Scale() == PauseManager::kPausedTimeScale);
}

Routine SlowMoManager::SlowMoHelper() {
    if (PauseManager::Paused()) co_await NextUnpausedFrame();
    SetPace(kSlowest);
    slowMoAudioObj->volume = 1;
    slowMoAudioObj->Play();
    // Time spent paused is not counted, as only the delta of the frame that ends the wait is
    // added.
    for (float timer = 0; timer < 0.5f; timer += Time::UnscaledDelta()) co_await NextUnpausedFrame();
    co_await Seconds(1);
    co_await NextUnpausedFrame();

    for (float timer = 0; timer < 1; timer += Time::UnscaledDelta()) {
        // Half a second in, the pace is 0.75 and the volume 0.5.
        SetPace(Lerp(kSlowest, 1, timer));
        slowMoAudioObj->volume = 1 - timer;
        co_await NextUnpausedFrame();
    }
    // The loop ends before it sets a timer of 1, so full pace is set here.
    SetPace(1);
    slowMoAudioObj->Stop();
}

}  // namespace velo
