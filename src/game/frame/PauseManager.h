#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Holds a single-player run almost still, silent, behind the pause screen.
class PauseManager : public SingletonScript<PauseManager> {
public:
    /// Raised with true before time slows, and with false after it is back.
    static inline Event<bool> pauseEvent;

    /// Not 0: what divides the frame time by the scale still moves at its real speed.
    static constexpr float kPausedTimeScale = 0.001f;

    static bool CanPause();
    /// False in a scene that has no pause.
    static bool Paused() { return Exists() && i()->paused_; }

    /// Pauses, or resumes when paused.
    void Pause();
    void UnPause() { paused_ = false; }
    /// Forgets a pause without restoring time or the screen: for the start of a run, which sets both.
    void Reset();

private:
    void OnDisable() override { Reset(); }

    Routine PauseHelper();

    bool paused_ = false;
};

}  // namespace velo
