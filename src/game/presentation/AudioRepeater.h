#pragma once

#include "engine/audio/AudioClip.h"
#include "game/frame/Script.h"

namespace velo {

/// Plays a clip a number of times at the main camera, and then destroys its object.
class AudioRepeater : public Script {
public:
    AudioClipPtr clip;
    float delay = 0;   ///< Seconds before the first play.
    float offset = 0;  ///< Seconds between two plays.
    int playCount = 0;

    /// On a new object of its own.
    static AudioRepeater& PlayRepeating(AudioClipPtr clip, float delay, float offset, int playCount);

private:
    void OnStart() override { StartRoutine(RepeatHelper()); }

    Routine RepeatHelper();
};

}  // namespace velo
