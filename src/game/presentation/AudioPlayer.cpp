/*
 * Wraps one audio source and, late in each frame, updates its pitch and place and then checks
 * whether it still plays. A silent player disables itself, which drops the clip and makes it free
 * for the audio manager.
 */
#include "game/presentation/AudioPlayer.h"

#include "engine/render/Camera.h"

namespace velo {

void AudioPlayer::OnCreate() {
    audioSource_ = AddComponent<velo::AudioSource>();
    audioSource_->minDistance = 50;
    audioSource_->maxDistance = 100;
    audioSource_->dopplerLevel = 0;
}

void AudioPlayer::OnDisable() {
    // Disabling may come before the source exists or after it is gone.
    if (!audioSource_) return;
    audioSource_->SetClip(nullptr);
    audioSource_->SetEnabled(false);
}

void AudioPlayer::OnLateFrame() {
    if (pitchShift) audioSource_->pitch = Time::Scale();
    if (followCamera) Owner().SetPose(followCamera->Owner().Position(), followCamera->Owner().Rotation());
    if (audioSource_->IsPlaying()) return;
    SetEnabled(false);
    if (singleUse) Owner().Destroy();
}

}  // namespace velo
