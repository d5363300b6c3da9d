#pragma once

#include "game/frame/Script.h"

namespace velo {

class Label;
class StoreInventory;

/// Shows the store's older strip of item buttons over the store, with the icons of the store's page: it opens on as
/// many buttons as the page has items, and its tools select the next one, show one fewer and press the store's
/// unlock-now button.
class StoreInventoryWorkshop : public Script {
public:
    Ref<StoreInventory> inventory;
    Ref<Object> panel;  ///< Shown while the strip is open.
    Ref<Label> status;

    void Open();
    void Close();
    void SelectNext();
    void ShowFewer();
    void UnlockNow();
    /// A button of the strip.
    void ItemPressed(const Object& button);
    int ShownCount() const { return shown_; }

private:
    void OnCreate() override { Close(); }
    void Show(int count);

    int shown_ = 0;
};

}  // namespace velo
