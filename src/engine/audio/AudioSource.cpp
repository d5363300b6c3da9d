/*
 * Tracks how far a main clip and any number of one-shots have played, and gives them mixer voices
 * while they can be heard. `Play` and `Pause` change only this state, `Advance` moves the
 * positions on and drops what has ended, and `Sound` starts or updates the voices. Positions are
 * kept apart from voices, so a sound that loses its voice, by being too quiet or through
 * `Silence`, still moves on and can later be taken up at the right place.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace velo {
namespace {

constexpr float kLowestPitch = 0.001f, kHighestPitch = 8;
constexpr float kInaudible = 0.001f;
constexpr float kSpeedOfSound = 343;
constexpr float kDopplerSmoothingSeconds = 0.05f;

Routine DestroyWhenDone(AudioSource& source) {
    while (source.IsPlaying()) co_await NextFrame();
    source.Owner().Destroy();
}

}  // namespace

void AudioSource::PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume) {
    Object& object = NewObject("One Shot Audio");
    object.SetPosition(position);
    auto& source = object.Add<AudioSource>();
    source.spatialBlend = 1;
    source.PlayOneShot(std::move(clip), volume);
    // Started after the shot is queued, because the routine destroys the object as soon as nothing
    // is playing.
    source.StartRoutine(DestroyWhenDone(source));
}

void AudioSource::OnEnable() {
    enabledSources_.push_back(this);
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(enabledSources_, this);
}

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again does not disturb it, unless it is paused: then it is rewound.
    if (clip == clip_ && !paused_) return;
    clip_ = std::move(clip);
    main_.reset();
    startTime_ = 0;
}

void AudioSource::Play() {
    if (!clip_ || !ActiveAndEnabled()) return;
    // Resumes only if the paused playback is still there, which it is not after `SetClip`. Calling
    // this while the clip plays starts it over.
    const bool resuming = std::exchange(paused_, false) && main_;
    if (!resuming) main_ = Playback{.clip = clip_, .time = std::exchange(startTime_, 0)};
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (clip && ActiveAndEnabled()) oneShots_.push_back({std::move(clip), volumeScale});
}

void AudioSource::Pause() {
    if (IsPlaying()) paused_ = true;
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    startTime_ = 0;
    paused_ = false;
}

void AudioSource::SetPlaybackTime(float seconds) {
    seconds = Clamp(seconds, 0, clip_ ? clip_->Length() : 0);
    if (main_) {
        // A new playback drops the old voice, which would otherwise go on from its old place;
        // `Sound` then starts one at the new time.
        main_ = Playback{.clip = clip_, .time = seconds};
    } else {
        startTime_ = seconds;
    }
}

float AudioSource::Rate() const { return pitch > kLowestPitch ? std::min(pitch, kHighestPitch) : kLowestPitch; }

void AudioSource::Advance(double seconds) {
    if (!IsPlaying()) return;
    // Positions are in seconds of the clip: half a second at a pitch of 2 moves on by 1. In a
    // looping clip of 3 seconds, 2.8 + 0.5 wraps to 0.3. An empty clip ends even when looping.
    const auto goesOn = [played = seconds * Rate()](Playback& playback, bool loops) {
        const double length = playback.clip->Length();
        playback.time += played;
        if (loops && length > 0) playback.time = std::fmod(playback.time, length);
        if (playback.time < length) return true;
        // The sound card is always a little behind.
        playback.voice.LetFinish();
        return false;
    };
    if (main_ && !goesOn(*main_, loop)) main_.reset();
    for (auto shot = oneShots_.begin(); shot != oneShots_.end();) {
        shot = goesOn(*shot, false) ? shot + 1 : oneShots_.erase(shot);
    }
}

void AudioSource::Sound(Mixer& mixer, Vec3 offset, float seconds) {
    const float blend = Clamp01(spatialBlend);
    const float distance = Length(offset);
    FollowDistance(distance, seconds);
    const float gain = Clamp01(volume) * Lerp(1, GainAt(distance), blend);
    // Receding at 34.3 with full level and blend gives 1 / 1.1, about 0.91 of the pitch. The clamp
    // keeps the factor within 0.5 to 2.
    const float doppler = 1 / Clamp(1 + recedingSpeed_ * dopplerLevel * blend / kSpeedOfSound, 0.5f, 2);
    // Within arm's length a sound drifts to the middle, instead of jumping from ear to ear.
    const float pan = blend * offset.x / std::max(distance, 1.f);

    const auto sound = [&](Playback& playback, bool loops) {
        const Mixer::Settings settings{gain * playback.volume, Rate() * doppler, pan, loops};
        // Written as a negation so that a gain that is not a number counts as inaudible too.
        if (!(settings.gain > kInaudible)) {
            playback.voice = {};
        } else if (playback.voice) {
            playback.voice.Set(settings);
        } else {
            playback.voice = mixer.Start(playback.clip, static_cast<float>(playback.time), settings);
        }
    };
    if (main_) sound(*main_, loop);
    for (Playback& shot : oneShots_) sound(shot, false);
}

void AudioSource::Silence() {
    if (main_) main_->voice = {};
    for (Playback& shot : oneShots_) shot.voice = {};
    // Forgotten so that the next `Sound` does not take the distance covered in between for speed.
    lastDistance_.reset();
    recedingSpeed_ = 0;
}

float AudioSource::GainAt(float distance) const {
    // The curve is given the distance as a share of `maxDistance`: 5 of 20 is 0.25.
    if (rolloff == Rolloff::Custom && customRolloff)
        return Clamp01(customRolloff(InverseLerp(0, maxDistance, distance)));
    if (distance <= minDistance) return 1;
    if (rolloff == Rolloff::Linear)
        return distance >= maxDistance ? 0 : InverseLerp(maxDistance, minDistance, distance);
    // Falls off with the inverse of distance but never to zero: with limits of 2 and 10 it is 0.25
    // at 8 and stays at 0.2 from 10 on. The inner `max` keeps the clamp's range in order.
    return minDistance / Clamp(distance, minDistance, std::max(minDistance, maxDistance));
}

void AudioSource::FollowDistance(float distance, float seconds) {
    const std::optional<float> last = std::exchange(lastDistance_, distance);
    // Speed needs an earlier distance and some time between the two, so the first call only stores
    // one.
    if (!last || seconds <= 0) return;
    const float speed = (distance - *last) / seconds;
    // Anything faster is a cut to another camera, or an object that was put somewhere else.
    if (std::abs(speed) < kSpeedOfSound)
        recedingSpeed_ = Lerp(recedingSpeed_, speed, seconds / kDopplerSmoothingSeconds);
}

}  // namespace velo
