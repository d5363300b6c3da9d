/*
 * Drives an older strip of item buttons from the store's present page. Open picks the store's
 * current item, and it and the other tools end in Show, which refreshes the icons, the selection
 * and the status line from shown_. StoreScreen must exist before the strip is opened.
 */
#include "game/tools/StoreInventoryWorkshop.h"

#include <fmt/format.h>

#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/store/StoreInventory.h"
#include "game/store/StoreScreen.h"
#include "game/ui/Scroller.h"
#include "game/ui/UIManager.h"

namespace velo {

void StoreInventoryWorkshop::Open() {
    const StoreScreen& store = *StoreScreen::i();
    const StoreItemList items = store.GetStoreItemsInCat(store.CurrentCategory());
    UIManager::Play(&UIManager::clickClip);
    panel->SetActive(true);
    const auto current = std::ranges::find(items, store.CurrentItem());
    inventory->SelectItemNum(current == items.end() ? 0 : static_cast<int>(current - items.begin()));
    Show(static_cast<int>(items.size()));
}

void StoreInventoryWorkshop::Close() {
    if (panel) panel->SetActive(false);
}

void StoreInventoryWorkshop::Show(int count) {
    // The pictures that the store's own strip shows now: its photographs of the items come in after it opens.
    std::vector<SpritePtr> icons;
    for (const Ref<RectTransform>& slot : StoreScreen::i()->scroller->GetItems()) {
        const Ref<Object> icon = slot->Owner().FindInTree("Icon");
        // A slot without an icon still adds a null entry, so that the pictures stay in step with
        // their slots.
        icons.push_back(icon ? icon->Get<CanvasImage>()->Sprite() : nullptr);
    }
    shown_ = std::clamp(count, 0, StoreInventory::kItemCount);
    inventory->SetVisibleItems(shown_, icons);
    // Pulls the selection back onto the strip when it shrinks: with place 4 selected and four
    // buttons left, it becomes 3.
    inventory->SelectItemNum(std::min(inventory->SelectedItem(), shown_ - 1));
    status->SetText(fmt::format("{} of {} buttons shown; number {} selected", shown_, StoreInventory::kItemCount,
                                inventory->SelectedItem() + 1));
}

void StoreInventoryWorkshop::SelectNext() {
    // An empty strip would make the remainder below divide by zero.
    if (shown_ == 0) return;
    inventory->SelectItemNum((inventory->SelectedItem() + 1) % shown_);
    Show(shown_);
}

void StoreInventoryWorkshop::ShowFewer() { Show(std::max(shown_ - 1, 1)); }

void StoreInventoryWorkshop::UnlockNow() { StoreScreen::i()->UnlockPressed(); }

void StoreInventoryWorkshop::ItemPressed(const Object& button) {
    // A negative place means that the button is not in the strip; the selection then stays.
    if (const int place = inventory->PlaceOf(button); place >= 0) inventory->SelectItemNum(place);
    Show(shown_);
}

}  // namespace velo
