#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace velo {

enum class AudioOutput {
    None,
    Device,    ///< The sound card.
    Loopback,  ///< Mixed only on request, into memory.
};

/// Mixes voices and sends them to an output. When loud sounds pile up it turns the whole mix down, ahead of time, so
/// that it stays a decibel below full scale. It knows nothing of objects or space.
class Mixer {
public:
    struct Settings {
        float gain = 1, pitch = 1;
        float pan = 0;  ///< From -1, left, to 1.
        bool loop = false;
    };

    /// A clip that is being heard. When its handle goes it fades out, too quickly to notice but without a click.
    class Voice {
    public:
        Voice() = default;
        Voice(Voice&& other) noexcept { *this = std::move(other); }
        Voice& operator=(Voice&& other) noexcept;
        ~Voice() { FadeOut(); }

        explicit operator bool() const { return mixer_ != nullptr; }
        void Set(const Settings& settings);
        /// Empties the handle, and lets the clip play to its end.
        void LetFinish();

    private:
        friend class Mixer;

        void FadeOut();

        Mixer* mixer_ = nullptr;
        unsigned source_ = 0;
    };

    static constexpr int kLoopbackRate = 48000;

    /// Null when that output cannot be opened. There is one mixer at a time, and it outlives its voices.
    static std::unique_ptr<Mixer> Open(AudioOutput output);

    struct State;
    explicit Mixer(std::unique_ptr<State> state);
    ~Mixer();

    /// Empty when every voice is taken.
    Voice Start(const AudioClipPtr& clip, float fromSeconds, const Settings& settings);
    /// Once a frame.
    void Update(float masterGain, float seconds);
    /// Loopback only: appends that much of the mix, in stereo.
    void Render(float seconds, Wav& recording);

private:
    std::unique_ptr<State> state_;
};

}  // namespace velo
