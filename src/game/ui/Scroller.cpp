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
        imageList_.push_back(item.Get<CanvasImage>());
    }
    original.Destroy();
}

void Scroller::Show(int count) {
    for (int index = 0; index < std::ssize(rectList_); ++index) rectList_[index]->Owner().SetActive(index < count);
    scrollRect_->SetScrollPosition(0);
}

void Scroller::SetImages(const std::vector<SpritePtr>& sprites) {
    const size_t count = std::min(sprites.size(), imageList_.size());
    for (size_t index = 0; index < count; ++index) imageList_[index]->SetSprite(sprites[index]);
}

void Scroller::SelectItem(int num) {
    if (num >= maxItemCount) return;
    for (int index = 0; CanvasImage * image : imageList_)
        image->color = index++ == num ? selectedColor : unselectedColor;
}

void Scroller::QuickScroll() { scrollRect_->SetScrollPosition(-0.07f); }

}  // namespace velo
