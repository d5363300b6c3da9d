/*
 * Passes sounds on to the audio manager, skipping those without a clip or a positive volume.
 */
#include "game/presentation/AudioCrumb.h"

#include "engine/math/Random.h"
#include "game/presentation/AudioManager.h"

namespace velo {

void AudioCrumb::Play() const {
    if (volume > 0 && clip) AudioManager::i()->PlayClip(clip, volume, pitch);
}

void AudioCrumbs::Play() const {
    if (!crumbs.empty()) Random().Pick(crumbs).Play();
}

}  // namespace velo
