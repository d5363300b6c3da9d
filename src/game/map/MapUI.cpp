/*
 * Leaving hides this panel first, then shows the main menu.
 */
#include "game/map/MapUI.h"

#include "game/screens/MainMenuUI.h"

namespace velo {

void MapUI::Leave() {
    Hide();
    MainMenuUI::i()->Show();
}

}  // namespace velo
