#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace velo {

enum class Rolloff {
    Logarithmic,  ///< Full within `minDistance`, half at twice that, and no quieter beyond `maxDistance`.
    Linear,       ///< From full at `minDistance` to silence at `maxDistance`.
    Custom,       ///< By `customRolloff`.
};

/// Plays a clip at its object. It keeps its own time, on the real clock whatever the time scale, so it behaves the same
/// with or without a sound card. Disabling it stops it. The fields may be changed at any moment.
class AudioSource : public Component {
public:
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< The rate of play. Zero and below count as nearly standing still.
    bool loop = false;
    bool playOnEnable = false;

    float spatialBlend = 0;  ///< 0: heard the same everywhere. 1: panned, and quieter with distance.
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;
    /// The volume at a fraction, in 0..1, of `maxDistance`.
    std::function<float(float)> customRolloff;
    float dopplerLevel = 1;  ///< How much approaching raises the pitch; 0 for not at all.

    /// Plays a clip once at a place, on an object of its own that then goes.
    static void PlayClipAtPoint(AudioClipPtr clip, Vec3 position, float volume = 1);

    const AudioClipPtr& Clip() const { return clip_; }
    /// Stops the clip that it replaces.
    void SetClip(AudioClipPtr clip);

    /// Resumes when paused, and otherwise starts from the beginning. Does nothing without a clip, or while disabled.
    void Play();
    /// Plays a clip once, over whatever else this source plays.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
    // These two take the one-shots with them.
    void Pause();
    void Stop();
    /// The clip or a one-shot; false while paused.
    bool IsPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

    /// Seconds into the clip.
    float PlaybackTime() const { return main_ ? static_cast<float>(main_->time) : startTime_; }
    /// On a stopped source, sets where the next `Play` begins.
    void SetPlaybackTime(float seconds);

private:
    friend class AudioSystem;

    struct Playback {
        AudioClipPtr clip;
        float volume = 1;
        double time = 0;
        Mixer::Voice voice;  ///< Only while it can be heard.
    };

    void OnEnable() override;
    void OnDisable() override;

    float Rate() const;
    void Advance(double seconds);
    /// `offset` is this source's place in the listener's space.
    void Sound(Mixer& mixer, Vec3 offset, float seconds);
    void Silence();
    float GainAt(float distance) const;
    void FollowDistance(float distance, float seconds);

    static inline std::vector<AudioSource*> enabledSources_;

    AudioClipPtr clip_;
    std::optional<Playback> main_;
    std::vector<Playback> oneShots_;
    std::optional<float> lastDistance_;
    float recedingSpeed_ = 0;
    float startTime_ = 0;
    bool paused_ = false;
};

}  // namespace velo
