/*
 * Drives the enabled sources once a frame. The start of a frame moves them on by the real seconds
 * since the last one, with or without a mixer; the end updates the mixer, then sounds or silences
 * each source. Both halves share the same measured seconds.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

Vec3 InListenerSpace(const Object& object) {
    const AudioListener* listener = AudioListener::Active();
    // With no listener, the world position serves as the offset, as if the ears were at the
    // origin, unrotated.
    if (!listener) return object.Position();
    const Object& ears = listener->Owner();
    return ears.InverseTransformDirection(object.PrecisePosition() - ears.PrecisePosition());
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : lastRealTime_(Time::PreciseReal()) {
    current_ = this;
    AudioListener::SetVolume(1);
    SetOutput(output);
}

AudioSystem::~AudioSystem() { current_ = nullptr; }

bool AudioSystem::SetOutput(AudioOutput output) {
    Silence();
    // The old mixer must go before the new one opens: its teardown clears the current audio
    // context, which would otherwise be the new mixer's.
    mixer_.reset();
    mixer_ = Mixer::Open(output);
    const bool opened = mixer_ || output == AudioOutput::None;
    if (!opened) Log::Warning("There is no sound device, so the game will be silent");
    return opened;
}

void AudioSystem::Silence() {
    for (AudioSource* source : AudioSource::enabledSources_) source->Silence();
}

void AudioSystem::Record(float seconds, Wav& recording) { mixer_->Render(seconds, recording); }

void AudioSystem::BeginFrame() {
    const double seconds = Time::PreciseReal() - lastRealTime_;
    lastRealTime_ = Time::PreciseReal();
    frameSeconds_ = static_cast<float>(seconds);
    for (AudioSource* source : AudioSource::enabledSources_) source->Advance(seconds);
}

void AudioSystem::FinishFrame() {
    if (!mixer_) return;
    // Runs before the sources, so a voice started below keeps age 0 until the next frame.
    mixer_->Update(AudioListener::Volume(), frameSeconds_);
    for (AudioSource* source : AudioSource::enabledSources_) {
        if (source->IsPlaying()) {
            source->Sound(*mixer_, InListenerSpace(source->Owner()), frameSeconds_);
        } else {
            source->Silence();
        }
    }
}

}  // namespace velo
