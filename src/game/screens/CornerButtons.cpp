#include "game/screens/CornerButtons.h"

#include "game/presentation/MusicManager.h"

namespace velo {

void MuteButtonUI::OnFrame() {
    const bool on = MusicManager::i()->PlayMusic();
    if (on != Toggled()) SetToggle(on);
}

}  // namespace velo
