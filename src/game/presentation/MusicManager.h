#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/frame/SingletonScript.h"

namespace velo {

struct CharacterTrack {
    std::string characterID = "speedJunkie";
    AudioClipPtr musicTrack;
};

/// Plays the title tune and the riding track on its object's source, and keeps the player's music switch.
class MusicManager : public SingletonScript<MusicManager> {
public:
    AudioClipPtr titleClip;
    std::vector<CharacterTrack> tracks;

    bool PlayMusic() const { return playMusic_; }
    /// Stores the switch, but starts and stops nothing.
    void SetPlayMusic(bool on);

    // With the switch off these two do nothing. Otherwise they call off a fade-out.
    void PlayTitleMusic();
    void PlayGameMusic();
    /// Also puts volume and pitch back to 1.
    void StopMusic();
    /// Over `seconds` of real time, and then stops.
    void FadeOutMusic(float seconds);
    void SetPitch(float pitch) { source_->pitch = pitch; }
    void SetVolume(float volume) { source_->volume = volume; }

    /// All riders share the first track.
    CharacterTrack TrackForID(std::string_view /*id*/) const { return tracks.empty() ? CharacterTrack{} : tracks[0]; }
    void SetTrack(std::string_view charID) { currentTrack_ = TrackForID(charID); }

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnPause(bool willPause);
    void Play(AudioClipPtr clip);
    Routine FadeOutHelper(float seconds);

    std::optional<CharacterTrack> currentTrack_;
    Ref<AudioSource> source_;
    RoutineHandle fadeOut_;
    bool playMusic_ = true;
};

}  // namespace velo
