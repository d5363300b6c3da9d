/*
 * Each frame compares two title buttons with the music and window state, and changes the toggle or
 * the icon's texture when they differ.
 */
#include "game/screens/CornerButtons.h"

#include "game/presentation/MusicManager.h"
#include "platform/window/Display.h"

namespace velo {

void MuteButtonUI::OnFrame() {
    const bool on = MusicManager::i()->PlayMusic();
    if (on != Toggled()) SetToggle(on);
}

void FullscreenButtonUI::OnFrame() {
    const bool full = Display::Fullscreen();
    if (!icon || full == showsLeave_) return;
    showsLeave_ = full;
    icon->OwnMaterial().SetMainTexture(full ? leaveIcon : enterIcon);
}

}  // namespace velo
