#pragma once

#include "engine/audio/AudioSource.h"
#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

/// Gives a source a pitch of its own, so that copies of one template do not sound alike.
class PitchShifter : public Script {
public:
    Rangef pitchRange{1, 1};
    Ref<AudioSource> src;

private:
    void OnStart() override { src->pitch = pitchRange.random(); }
};

}  // namespace velo
