#pragma once

#include <memory>
#include <vector>

namespace velo {

class AudioClip;

/// The sounds of one kind of engine. A bike's model takes its set from the resource `kFolder` + the bike's key.
struct BikeEngineSFX {
    static constexpr const char* kFolder = "EngineSFX/";

    std::shared_ptr<AudioClip> engineIdleClip, engineLoopClip;
    std::shared_ptr<AudioClip> entranceClip, engineScoreClip, engineRevClip;
    std::vector<std::shared_ptr<AudioClip>> gearShiftClips;
};

}  // namespace velo
