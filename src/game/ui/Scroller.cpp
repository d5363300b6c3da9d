/*
 * Copies the template into a fixed pool at creation, after which showing, picturing and selecting
 * items only changes those copies. The two lists run in parallel, so an index means the same item
 * in both.
 */
#include "game/ui/Scroller.h"

#include "engine/ui/CanvasImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace velo {

void Scroller::OnCreate() {
    scrollRect_ = GetComponent<ScrollView>();
    Object& original = templateRect->Owner();
    for (int index = 0; index < maxItemCount; ++index) {
        Object& item = Instantiate(original.AsTemplate(), original.Parent());
        item.SetName(std::to_string(index));
        rectList_.push_back(item.Get<RectTransform>());
        // The picture is the child "Icon" where there is one, so that the slot can have a face behind it.
        const Ref<Object> icon = item.FindInTree("Icon");
        // An entry is added even when no image is found, which keeps the indexes aligned; later
        // uses check for null.
        imageList_.push_back((icon ? *icon : item).Get<CanvasImage>());
    }
    // Has to wait until the loop has made its last copy.
    original.Destroy();
}

void Scroller::Show(int count) {
    for (int index = 0; index < std::ssize(rectList_); ++index) rectList_[index]->Owner().SetActive(index < count);
    scrollRect_->SetScrollPosition(0);
}

void Scroller::SetImages(const std::vector<SpritePtr>& sprites) {
    const size_t count = std::min(sprites.size(), imageList_.size());
    for (size_t index = 0; index < count; ++index) {
        if (imageList_[index]) imageList_[index]->SetSprite(sprites[index]);
    }
}

void Scroller::SelectItem(int num) {
    // A number past the pool leaves the earlier selection as it was.
    if (num >= maxItemCount) return;
    for (int index = 0; CanvasImage * image : imageList_) {
        if (image) image->color = index == num ? selectedColor : unselectedColor;
        ++index;
    }
}

void Scroller::QuickScroll() { scrollRect_->SetScrollPosition(-0.07f); }

}  // namespace velo
