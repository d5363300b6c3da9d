#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/math/Math.h"

namespace velo {
namespace {

/// Leaves room for several loud sounds at once before the limiter has to act.
constexpr float kHeadroom = 0.7f;
/// Longer than a sound card's period, over which a change of gain is spread.
constexpr float kFadeSeconds = 0.06f;
constexpr float kLongestTailSeconds = 1;
/// The angle of a stereo pair's loudspeakers: a sound this far round is in one of them alone.
constexpr float kWidestPan = Radians(30);

void Apply(ALuint source, const Mixer::Settings& settings) {
    const float angle = Clamp(settings.pan, -1, 1) * kWidestPan;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop);
    // The library's listener faces -z.
    alSource3f(source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
}

}  // namespace

struct Mixer::State {
    /// A voice that has no handle any more.
    struct Leaving {
        ALuint source;
        float secondsLeft;
    };

    ~State() {
        if (context) {
            for (const Leaving& voice : leaving) alDeleteSources(1, &voice.source);
            for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALuint BufferOf(const AudioClipPtr& clip) {
        ALuint& buffer = buffers[clip];
        if (buffer != 0) return buffer;
        const Wav sound = clip->Load();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.rate);
        return buffer;
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<AudioClipPtr, ALuint> buffers;
    std::vector<Leaving> leaving;
};

Mixer::Voice& Mixer::Voice::operator=(Voice&& other) noexcept {
    FadeOut();
    mixer_ = std::exchange(other.mixer_, nullptr);
    source_ = other.source_;
    return *this;
}

void Mixer::Voice::FadeOut() {
    if (!mixer_) return;
    alSourcef(source_, AL_GAIN, 0);
    std::exchange(mixer_, nullptr)->state_->leaving.push_back({source_, kFadeSeconds});
}

void Mixer::Voice::Set(const Settings& settings) { Apply(source_, settings); }

void Mixer::Voice::LetFinish() {
    if (!mixer_) return;
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    std::exchange(mixer_, nullptr)->state_->leaving.push_back({source_, kLongestTailSeconds});
}

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output) {
    if (output == AudioOutput::None) return nullptr;
    auto state = std::make_unique<State>();
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (output == AudioOutput::Loopback) {
        state->device = alcLoopbackOpenDeviceSOFT(nullptr);
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_SHORT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    } else {
        state->device = alcOpenDevice(nullptr);
    }
    attributes.push_back(0);
    if (state->device) state->context = alcCreateContext(state->device, attributes.data());
    if (!state->context) return nullptr;
    alcMakeContextCurrent(state->context);
    alDistanceModel(AL_NONE);
    return std::make_unique<Mixer>(std::move(state));
}

Mixer::Mixer(std::unique_ptr<State> state) : state_(std::move(state)) {}
Mixer::~Mixer() = default;

Mixer::Voice Mixer::Start(const AudioClipPtr& clip, float fromSeconds, const Settings& settings) {
    Voice voice;
    alGenSources(1, &voice.source_);
    if (voice.source_ == 0) return voice;
    voice.mixer_ = this;
    alSourcei(voice.source_, AL_BUFFER, static_cast<ALint>(state_->BufferOf(clip)));
    alSourcef(voice.source_, AL_SEC_OFFSET, fromSeconds);
    voice.Set(settings);
    alSourcePlay(voice.source_);
    return voice;
}

void Mixer::Update(float masterGain, float seconds) {
    alListenerf(AL_GAIN, Clamp01(masterGain) * kHeadroom);
    for (State::Leaving& voice : state_->leaving) {
        ALint playState = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &playState);
        if (voice.secondsLeft <= 0 || playState != AL_PLAYING) {
            alDeleteSources(1, &voice.source);
            voice.source = 0;
        }
        voice.secondsLeft -= seconds;
    }
    std::erase_if(state_->leaving, [](const State::Leaving& voice) { return voice.source == 0; });
}

void Mixer::Render(float seconds, Wav& recording) {
    recording.rate = kLoopbackRate;
    recording.channels = 2;
    const int frames = RoundToInt(seconds * kLoopbackRate);
    const size_t start = recording.samples.size();
    recording.samples.resize(start + static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(state_->device, recording.samples.data() + start, frames);
}

}  // namespace velo
