#pragma once

#include <string_view>

#include "game/frame/SingletonScript.h"

namespace velo {

class Button;
class CanvasImage;
class Label;

/// The showcase's overlay: the arrows between the items, the chosen one's icon, and the ways to the map and the store.
class NewItemsAvailableScreen : public SingletonScript<NewItemsAvailableScreen> {
public:
    Ref<Button> leftButton, rightButton;
    Ref<Label> subheaderText;
    Ref<CanvasImage> icon;

    /// The arrows show only for more than one item.
    void Show(int itemCount, std::string_view subheader);
    void Hide();
    bool Visible() const { return visible_; }

    void PrevItemPressed();
    void NextItemPressed();
    void MapPressed();
    void StorePressed();

private:
    void OnCreate() override { Hide(); }

    bool visible_ = false;
};

}  // namespace velo
