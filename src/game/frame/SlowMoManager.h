#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class AudioSource;

/// Halves the speed of the game for a moment of a crash, and eases it back.
class SlowMoManager : public SingletonScript<SlowMoManager> {
public:
    Ref<AudioSource> slowMoAudioObj;

    /// Ignored straight after another, and in runs against a score or another player. A new one starts it over.
    void SlowMo();

private:
    void OnEnable() override;
    void OnStep() override;

    Routine SlowMoHelper();
    static Routine NextUnpausedFrame();

    float secondsSinceLastSlowMo_ = 0;
};

}  // namespace velo
