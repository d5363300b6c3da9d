#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioPlayer.h"

namespace velo {

/// Plays the game's one-off sounds through a pool of players.
class AudioManager : public SingletonScript<AudioManager> {
public:
    int poolSize = 20;

    /// Heard the same everywhere.
    AudioPlayer& PlayClip(AudioClipPtr clip, float volume = 1, float pitch = 1);
    AudioPlayer& PlayClipAtPosition(AudioClipPtr clip, Vec3 position, float volume = 1, float pitch = 1);
    /// The same, at a pitch that follows the time scale.
    AudioPlayer& PlayClipPitchAdjusted(AudioClipPtr clip, Vec3 position, float volume = 1);

    /// Over `length` seconds of scaled time. It stops a frame short of `end`.
    void FadeClipVolume(AudioSource& source, float start, float end, float length);

private:
    void OnCreate() override;

    AudioPlayer& CreatePlayer(std::string name);
    AudioPlayer& NextAvailableAudioPlayer();
    AudioPlayer& Play(AudioClipPtr clip, float volume, float pitch, float spatialBlend);
    static Routine FadeHelper(Ref<AudioSource> source, float start, float end, float length);

    std::vector<Ref<AudioPlayer>> audioObjects_;
};

}  // namespace velo
