/*
 * Builds a strip of buttons by copying one, then shows, scales and tints them. Creation fills the
 * list that the other calls walk in order; without a first button it stays empty and they do
 * nothing. Places count only buttons that are switched on, so after SetVisibleItems, which
 * switches on a leading run, a place equals an index in the list.
 */
#include "game/store/StoreInventory.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/LayoutGroup.h"

namespace velo {
namespace {

/// The picture is the child "Icon" where there is one, so that the button can have a face behind it.
CanvasImage* IconOf(Object& button) {
    const Ref<Object> icon = button.FindInTree("Icon");
    return (icon ? *icon : button).Get<CanvasImage>().Get();
}

}  // namespace

void StoreInventory::OnCreate() {
    if (!firstItem) return;
    Object& original = *firstItem;
    itemList_.push_back(original);
    std::string stem = original.Name();
    // A first button named "Item1" leaves the stem "Item", which names the copies "Item2" to
    // "Item100".
    if (!stem.empty()) stem.pop_back();
    for (int number = 2; number <= kItemCount; ++number) {
        Object& copy = Instantiate(original.AsTemplate(), original.Parent());
        copy.SetName(stem + std::to_string(number));
        copy.SetSiblingIndex(static_cast<int>(copy.Parent()->Children().size()) - 1);
        copy.SetLocalScale(original.LocalScale());
        itemList_.push_back(copy);
    }
    // The row must be laid out before the position is read, because SelectItemNum measures its
    // distances from that position.
    ArrangeRow();
    firstItemStartPos_ = original.Position();
}

void StoreInventory::ArrangeRow() const {
    if (firstItem && firstItem->Parent()) {
        if (LayoutGroup* row = firstItem->Parent()->Get<LayoutGroup>().Get()) row->Arrange();
    }
}

void StoreInventory::SetVisibleItems(int itemCount, const std::vector<SpritePtr>& icons) {
    for (int index = 0; const Ref<Object>& button : itemList_) {
        button->SetActive(index < itemCount);
        // A button beyond the end of the icons is still switched on, but keeps the sprite it had.
        if (index < itemCount && index < std::ssize(icons)) {
            if (CanvasImage* icon = IconOf(*button)) icon->SetSprite(icons[index]);
        }
        ++index;
    }
}

int StoreInventory::PlaceOf(const Object& button) const {
    for (int count = 0; const Ref<Object>& item : itemList_) {
        if (!item->ActiveSelf()) continue;
        if (item.Get() == &button) return count;
        ++count;
    }
    return -1;
}

void StoreInventory::SelectItemNum(int num) {
    selectedItem_ = num;
    ArrangeRow();
    for (int count = 0; const Ref<Object>& button : itemList_) {
        if (!button->ActiveSelf()) continue;
        const float distance = std::abs(button->Position().x - firstItemStartPos_.x) / Canvas::kHeight;
        // A button 0.15 canvas heights away reads the curve at 0.15 / 0.3 = 0.5.
        button->SetLocalScale(Vec3{scaleCurve.Evaluate(InverseLerp(0, kScaleDistance, distance))});
        if (CanvasImage* icon = IconOf(*button)) icon->color = count == selectedItem_ ? kWhite : kUnselectedColor;
        ++count;
    }
}

}  // namespace velo
