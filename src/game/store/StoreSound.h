#pragma once

#include "engine/audio/AudioClip.h"
#include "game/presentation/AudioManager.h"

namespace velo {

/// A one-shot of the store's screens; nothing for a clip that the content left out.
inline void PlayStoreSound(const AudioClipPtr& clip) {
    if (clip && AudioManager::Exists()) AudioManager::i()->PlayClip(clip);
}

}  // namespace velo
