#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/scene/System.h"

namespace velo {

/// Moves every source along its clip and, when there is an output, makes it heard.
class AudioSystem : public System {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::None);
    ~AudioSystem() override;

    static AudioSystem& Current() { return *current_; }

    /// What is playing goes on at the new output. False, with a warning line, when it cannot be opened: the game then
    /// runs in silence.
    bool SetOutput(AudioOutput output);
    /// Until the next frame: for when the frames stop.
    void Silence();
    /// Appends what is heard from the end of this frame for `seconds`. The output must be the loopback.
    void Record(float seconds, Wav& recording);

private:
    void BeginFrame() override;
    void FinishFrame() override;

    static inline AudioSystem* current_ = nullptr;

    std::unique_ptr<Mixer> mixer_;
    double lastRealTime_ = 0;
    float frameSeconds_ = 0;
};

}  // namespace velo
