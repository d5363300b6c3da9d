#pragma once

#include <memory>

namespace velo {

class AudioClip;

/// A sound, with how it is to be played.
struct AudioCrumb {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;

    // TODO(#4): play through `AudioManager`.
    void Play() const {}
};

}  // namespace velo
