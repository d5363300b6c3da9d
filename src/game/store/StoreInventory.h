#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/ui/Sprite.h"
#include "game/frame/Script.h"

namespace velo {

/// An older strip of item buttons: a hundred copies of one button in a row, each shrunk by its distance from where the
/// first began, and the selected one drawn white among grey ones. The store shows its items on the icon strip of
/// `Scroller` instead.
class StoreInventory : public Script {
public:
    static constexpr int kItemCount = 100;
    /// The distance, in heights of the canvas, at which `scaleCurve` reaches its end.
    static constexpr float kScaleDistance = 0.3f;
    static constexpr Color kUnselectedColor{0.6f, 0.6f, 0.6f, 1};

    /// Made by a template, so that it can be copied. The copies are named after it, with its last character replaced
    /// by their number from 2 to 100.
    Ref<Object> firstItem;
    /// The scale of a button by its distance from where the first began, over 0..1 of `kScaleDistance`.
    Curve scaleCurve{{0, 1}, {1, 1}};

    /// The first is `firstItem`.
    const std::vector<Ref<Object>>& ItemList() const { return itemList_; }
    /// Switches on the first `itemCount` buttons, each with the icon of its place, and switches off the rest.
    void SetVisibleItems(int itemCount, const std::vector<SpritePtr>& icons);
    /// Marks the button of that place among those switched on, and draws them all again; -1 marks none.
    void SelectItemNum(int num);
    int SelectedItem() const { return selectedItem_; }
    /// The place of a button among those switched on, or -1.
    int PlaceOf(const Object& button) const;

private:
    void OnCreate() override;
    /// Puts the buttons where a row that holds them would have them at the end of the frame, so that distances are
    /// measured from where they stand now.
    void ArrangeRow() const;

    std::vector<Ref<Object>> itemList_;
    Vec3 firstItemStartPos_;  ///< Where the first button stood when the strip was made.
    int selectedItem_ = -1;
};

}  // namespace velo
