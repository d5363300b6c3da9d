#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velo {

/// The ears, usually on a camera. Of several, the one that was enabled last hears; with none, the origin does.
class AudioListener : public Component {
public:
    static AudioListener* Active() { return enabledListeners_.empty() ? nullptr : enabledListeners_.back(); }

    /// Scales everything that is heard, in 0..1. It outlasts scene loads.
    static float Volume() { return volume_; }
    static void SetVolume(float volume) { volume_ = volume; }

private:
    void OnEnable() override { enabledListeners_.push_back(this); }
    void OnDisable() override { std::erase(enabledListeners_, this); }

    static inline std::vector<AudioListener*> enabledListeners_;
    static inline float volume_ = 1;
};

}  // namespace velo
