#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <algorithm>
#include <cmath>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/math/Math.h"

namespace velo {
namespace {

/// Leaves room for several loud sounds at once before the mix has to be turned down.
constexpr float kHeadroom = 0.7f;
/// The highest that the mix is let reach: 1 dB below full scale.
constexpr float kCeiling = 0.89f;
/// A clip's loudness is kept in steps this long.
constexpr float kEnvelopeSeconds = 0.01f;
/// How far ahead the mix is judged: longer than a frame and a sound card's period.
constexpr float kLookAheadSeconds = 0.1f;
/// For so long after it begins, a sound's attack may coincide with another's.
constexpr float kOnsetSeconds = 0.05f;
/// How quickly a turned-down mix comes back, in gain a second.
constexpr float kRecoveryPerSecond = 1.5f;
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

/// The peak of each step of a clip, over both its channels.
std::vector<float> EnvelopeOf(const Wav& sound) {
    const size_t step = std::max<size_t>(1, static_cast<size_t>(kEnvelopeSeconds * static_cast<float>(sound.rate)) *
                                                static_cast<size_t>(sound.channels));
    std::vector<float> envelope;
    for (size_t at = 0; at < sound.samples.size(); at += step) {
        int loudest = 0;
        for (size_t index = at; index < std::min(at + step, sound.samples.size()); ++index) {
            loudest = std::max(loudest, std::abs(static_cast<int>(sound.samples[index])));
        }
        envelope.push_back(static_cast<float>(loudest) / 32768);
    }
    return envelope;
}

/// The louder side of a panned voice, for a gain of 1, a little above what the library gives: 0.6 in the middle,
/// 0.92 at a loudspeaker.
float LouderSide(float pan) { return 0.62f + 0.33f * std::min(std::abs(pan), 1.f); }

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
            for (const auto& [clip, loaded] : buffers) alDeleteBuffers(1, &loaded.buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    /// A clip as the library holds it, and how loud it is along its length.
    struct Loaded {
        ALuint buffer = 0;
        std::vector<float> envelope;
    };

    /// What a sounding voice may add to the mix.
    struct Heard {
        const Loaded* clip;
        Mixer::Settings settings;
        float age = 0;  ///< Seconds since it began.
    };

    const Loaded& Load(const AudioClipPtr& clip) {
        Loaded& loaded = buffers[clip];
        if (loaded.buffer != 0) return loaded;
        const Wav sound = clip->Load();
        loaded.envelope = EnvelopeOf(sound);
        alGenBuffers(1, &loaded.buffer);
        alBufferData(loaded.buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.rate);
        return loaded;
    }

    /// The loudest that a voice can be over the coming look-ahead, for a listener's gain of 1.
    static float LoudestAhead(ALuint source, const Heard& heard) {
        const std::vector<float>& envelope = heard.clip->envelope;
        ALint playState = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &playState);
        if (envelope.empty() || (playState != AL_PLAYING && playState != AL_INITIAL)) return 0;
        float offset = 0;
        alGetSourcef(source, AL_SEC_OFFSET, &offset);
        const auto first = static_cast<size_t>(std::max(offset, 0.f) / kEnvelopeSeconds);
        const auto steps =
            static_cast<size_t>(kLookAheadSeconds * std::max(heard.settings.pitch, 0.f) / kEnvelopeSeconds) + 1;
        float loudest = 0;
        for (size_t step = first; step < first + steps; ++step) {
            if (step >= envelope.size() && !heard.settings.loop) break;
            loudest = std::max(loudest, envelope[step % envelope.size()]);
        }
        return loudest * heard.settings.gain * LouderSide(heard.settings.pan);
    }

    /// How far to turn the mix down so that it stays under the ceiling. Sounds that have just begun may peak together,
    /// and so may voices of one clip, so those add up in full; other sounds seldom peak at once, so they add up by
    /// power.
    float Turndown(float listenerGain) const {
        float beginning = 0;
        std::map<const Loaded*, float> byClip;
        for (const auto& [source, heard] : sounding) {
            (heard.age < kOnsetSeconds ? beginning : byClip[heard.clip]) += LoudestAhead(source, heard);
        }
        float power = 0;
        for (const auto& [clip, loudest] : byClip) power += loudest * loudest;
        const float peak = (beginning + std::sqrt(power)) * listenerGain;
        return peak > kCeiling ? kCeiling / peak : 1;
    }

    /// Turns the mix down at once when it would pass the ceiling, and back up gradually.
    void SetListenerGain(float masterGain, float seconds) {
        const float listenerGain = Clamp01(masterGain) * kHeadroom;
        turndown = std::min(Turndown(listenerGain), turndown + kRecoveryPerSecond * seconds);
        lastMasterGain = masterGain;
        alListenerf(AL_GAIN, listenerGain * turndown);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<AudioClipPtr, Loaded> buffers;
    std::map<ALuint, Heard> sounding;  ///< Every voice that may still be heard, leaving ones that finish included.
    std::vector<Leaving> leaving;
    float turndown = 1, lastMasterGain = 1;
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
    State& state = *std::exchange(mixer_, nullptr)->state_;
    state.sounding.erase(source_);
    state.leaving.push_back({source_, kFadeSeconds});
}

void Mixer::Voice::Set(const Settings& settings) {
    if (!mixer_) return;
    Apply(source_, settings);
    mixer_->state_->sounding.at(source_).settings = settings;
}

void Mixer::Voice::LetFinish() {
    if (!mixer_) return;
    alSourcei(source_, AL_LOOPING, AL_FALSE);
    State& state = *std::exchange(mixer_, nullptr)->state_;
    state.sounding.at(source_).settings.loop = false;
    state.leaving.push_back({source_, kLongestTailSeconds});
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
    const State::Loaded& loaded = state_->Load(clip);
    state_->sounding[voice.source_] = {&loaded, settings};
    alSourcei(voice.source_, AL_BUFFER, static_cast<ALint>(loaded.buffer));
    alSourcef(voice.source_, AL_SEC_OFFSET, fromSeconds);
    voice.Set(settings);
    // Judged before it plays, so that a loud sound never starts above the ceiling.
    state_->SetListenerGain(state_->lastMasterGain, 0);
    alSourcePlay(voice.source_);
    return voice;
}

void Mixer::Update(float masterGain, float seconds) {
    for (auto& [source, heard] : state_->sounding) heard.age += seconds;
    state_->SetListenerGain(masterGain, seconds);
    for (State::Leaving& voice : state_->leaving) {
        ALint playState = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &playState);
        if (voice.secondsLeft <= 0 || playState != AL_PLAYING) {
            state_->sounding.erase(voice.source);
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
