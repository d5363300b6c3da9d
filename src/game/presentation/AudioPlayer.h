#pragma once

#include "engine/audio/AudioSource.h"
#include "game/frame/Script.h"

namespace velo {

class Camera;

/// One of `AudioManager`'s players: busy while enabled, and free again at the end of the frame in which it fell silent.
/// So whoever keeps one checks that it still plays their clip before stopping it.
class AudioPlayer : public Script {
public:
    bool pitchShift = false;   ///< The pitch follows the time scale.
    Ref<Camera> followCamera;  ///< When set, the sound travels with it.
    bool singleUse = false;    ///< No part of the pool: it goes when its sound has ended.

    velo::AudioSource& AudioSource() const { return *audioSource_; }

private:
    void OnCreate() override;
    void OnEnable() override { audioSource_->SetEnabled(true); }
    void OnDisable() override;
    void OnLateFrame() override;

    Ref<velo::AudioSource> audioSource_;
};

}  // namespace velo
