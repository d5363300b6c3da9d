#pragma once

#include <memory>
#include <vector>

namespace velo {

class AudioClip;

/// A sound, with how it is to be played.
struct AudioCrumb {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;

    /// Does nothing without a clip or a volume.
    void Play() const;
};

/// Sounds that stand in for each other.
struct AudioCrumbs {
    std::vector<AudioCrumb> crumbs;

    /// One of them at random, if there are any.
    void Play() const;
};

}  // namespace velo
