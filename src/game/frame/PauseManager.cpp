/*
 * Toggles a flag that a routine watches: the routine silences and slows the game, shows the
 * screen, and undoes all of it once the flag clears.
 */
#include "game/frame/PauseManager.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PauseScreen.h"
#include "game/presentation/Audibility.h"

namespace velo {

bool PauseManager::CanPause() {
    const GameState& state = GameState::i();
    return GameManager::SingleplayerGame() && state.GameActive && state.CurrentState != GameState::State::Crashing;
}

void PauseManager::Pause() {
    // This guards the resume as well; UnPause skips the check.
    if (!CanPause()) return;
    if (paused_) return UnPause();
    paused_ = true;
    // Paused again before the last pause noticed its end: that one simply goes on.
    if (!RoutineRunning("PauseHelper")) StartRoutine("PauseHelper", PauseHelper());
}

void PauseManager::Reset() {
    paused_ = false;
    // The stopped routine can no longer lift its own silence, so the next line does.
    StopRoutine("PauseHelper");
    Audibility::Set(Audibility::Reason::Pause, false);
}

Routine PauseManager::PauseHelper() {
    // Read before the scale drops, so a pause during slow motion returns to that slower pace.
    const float timeScale = Time::Scale();
    Audibility::Set(Audibility::Reason::Pause, true);
    pauseEvent.Raise(true);
    Time::SetScale(kPausedTimeScale);
    co_await NextFrame();
    PauseScreen::i()->Show();
    while (paused_) co_await NextFrame();

    Time::SetScale(timeScale);
    PauseScreen::i()->Hide();
    Audibility::Set(Audibility::Reason::Pause, false);
    pauseEvent.Raise(false);
}

}  // namespace velo
