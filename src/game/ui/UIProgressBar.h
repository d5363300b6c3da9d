#pragma once

#include "engine/audio/AudioClip.h"
#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

class AudioSource;
class CanvasImage;

/// A filled image that catches up with its value, with a sound while it moves.
class UIProgressBar : public Script {
public:
    Ref<CanvasImage> progressBar;
    Rangef progressBarRange{0.49f, 0};  ///< The image's fill at the values 0 and 1.
    float moveSpeed = 1;                ///< Per second.
    AudioClipPtr fillClip;

    float CurrentSize() const { return currentSize_; }
    /// Next to nothing empties it at once.
    void SetSize(float alpha);
    void ForceSize(float alpha);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<AudioSource> audioSource_;
    float currentSize_ = 0, visibleSize_ = 0;
};

}  // namespace velo
