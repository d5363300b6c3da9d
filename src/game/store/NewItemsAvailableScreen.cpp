/*
 * Switches the overlay's child objects on and off and passes its button presses on to the scene,
 * which does the work behind them.
 */
#include "game/store/NewItemsAvailableScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/store/NewItemsAvailableScene.h"

namespace velo {

void NewItemsAvailableScreen::Show(int itemCount, std::string_view subheader) {
    Owner().SetChildrenActive(true);
    // Set after the children are switched on, since that call would bring the arrows back for a
    // single item.
    leftButton->Owner().SetActive(itemCount > 1);
    rightButton->Owner().SetActive(itemCount > 1);
    subheaderText->SetText(subheader);
    visible_ = true;
}

void NewItemsAvailableScreen::Hide() {
    Owner().SetChildrenActive(false);
    visible_ = false;
}

// The arrows point the way that the stands glide.
void NewItemsAvailableScreen::PrevItemPressed() { NewItemsAvailableScene::i()->NextItem(1); }

void NewItemsAvailableScreen::NextItemPressed() { NewItemsAvailableScene::i()->NextItem(-1); }

void NewItemsAvailableScreen::MapPressed() { NewItemsAvailableScene::i()->MapPressed(); }

void NewItemsAvailableScreen::StorePressed() { NewItemsAvailableScene::i()->StorePressed(); }

}  // namespace velo
