/*
 * Plays a shared clip, chosen by member pointer, if the manager exists.
 */
#include "game/ui/UIManager.h"

namespace velo {

void UIManager::Play(AudioClipPtr UIManager::*clip) {
    if (Exists()) AudioCrumb{i().Get()->*clip}.Play();
}

}  // namespace velo
