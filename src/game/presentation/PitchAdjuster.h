#pragma once

#include "engine/audio/AudioSource.h"
#include "game/frame/Script.h"
#include "platform/system/Log.h"

namespace velo {

/// Makes the source on its object slow down with the game's time.
class PitchAdjuster : public Script {
private:
    void OnCreate() override {
        audioSource_ = GetComponent<AudioSource>();
        if (!audioSource_) Log::Info("no audio source! {}", Owner().Name());
    }

    void OnLateFrame() override {
        if (audioSource_ && audioSource_->IsPlaying()) audioSource_->pitch = Time::Scale();
    }

    Ref<AudioSource> audioSource_;
};

}  // namespace velo
