#pragma once

#include "engine/animation/Timeline.h"
#include "game/presentation/VirtualCamera.h"

namespace velo {

/// Cuts between virtual cameras: each is enabled for as long as its clip plays.
class ShotTrack final : public ClipTrack<Ref<VirtualCamera>> {
private:
    void Mix(std::span<const Clip> clips) override {
        for (const Clip& clip : clips) clip.data->SetEnabled(clip.weight > 0);
    }
};

}  // namespace velo
