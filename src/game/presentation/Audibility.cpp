/*
 * Combines the sound setting with a set of silencing reasons into one listener volume, 1 or 0,
 * worked out anew after each change.
 */
#include "game/presentation/Audibility.h"

#include "engine/audio/AudioListener.h"
#include "game/persistence/SettingsManager.h"

namespace velo {

void Audibility::Set(Reason reason, bool silenced) {
    // Reasons are also taken back while the game shuts down.
    if (!Exists()) return;
    // Each reason has its own bit, so ending a pause does not unmute an ad.
    i()->reasons_[static_cast<size_t>(reason)] = silenced;
    i()->Apply();
}

void Audibility::OnEnable() {
    Listen(SettingsManager::audioChangedEvent, &Audibility::SetSoundOn);
    // The event reports only changes, so the present setting is read here.
    SetSoundOn(SettingsManager::i()->UseAudio());
}

void Audibility::SetSoundOn(bool on) {
    soundOn_ = on;
    Apply();
}

void Audibility::Apply() const { AudioListener::SetVolume(soundOn_ && reasons_.none() ? 1 : 0); }

}  // namespace velo
