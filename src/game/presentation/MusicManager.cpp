/*
 * Plays the title tune and the riding track through one audio source, stops or resumes it with the
 * game's pause, and fades it out in a routine. The stored switch gates starting and pausing, but
 * not stopping or fading.
 */
#include "game/presentation/MusicManager.h"

#include "game/frame/PauseManager.h"
#include "game/persistence/CloudPrefs.h"
#include "game/rider/CharacterManager.h"

namespace velo {
namespace {

constexpr const char* kPlayMusicKey = "PlayMusic";

}  // namespace

void MusicManager::OnCreate() {
    // With nothing stored yet, music is on.
    playMusic_ = CloudPrefs::GetInt(kPlayMusicKey, 1) == 1;
    source_ = GetComponent<AudioSource>();
}

void MusicManager::OnEnable() { Listen(PauseManager::pauseEvent, &MusicManager::OnPause); }

void MusicManager::OnPause(bool willPause) {
    if (!playMusic_) return;
    if (!willPause) {
        source_->Play();
    } else if (source_->IsPlaying()) {
        source_->Pause();
    }
}

void MusicManager::SetPlayMusic(bool on) {
    playMusic_ = on;
    CloudPrefs::SetInt(kPlayMusicKey, on ? 1 : 0);
}

void MusicManager::PlayTitleMusic() {
    if (!playMusic_) return;
    currentTrack_.reset();
    source_->Stop();
    Play(titleClip);
}

void MusicManager::PlayGameMusic() {
    if (!playMusic_) return;
    // The track is chosen once and kept until PlayTitleMusic clears it or SetTrack replaces it.
    if (!currentTrack_) SetTrack(CharacterManager::i()->GetSelectedCharacterBase());
    Play(currentTrack_->musicTrack);
}

void MusicManager::Play(AudioClipPtr clip) {
    // A fade cut off halfway has left the volume near 0.5, and StopMusic puts it back to 1 before
    // the new clip starts.
    if (fadeOut_.Running()) {
        fadeOut_.Stop();
        StopMusic();
    }
    source_->SetClip(std::move(clip));
    source_->Play();
}

void MusicManager::StopMusic() {
    source_->Stop();
    source_->volume = source_->pitch = 1;
}

void MusicManager::FadeOutMusic(float seconds) {
    fadeOut_.Stop();
    fadeOut_ = StartRoutine(FadeOutHelper(seconds));
}

Routine MusicManager::FadeOutHelper(float seconds) {
    for (float timer = 0; timer < seconds; timer += Time::UnscaledDelta()) {
        source_->volume = Lerp(1, 0, timer / seconds);
        co_await NextFrame();
    }
    StopMusic();
}

}  // namespace velo
