#include "game/ui/Scroller.h"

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
    }
    original.Destroy();
}

void Scroller::Show(int count) {
    for (int index = 0; index < std::ssize(rectList_); ++index) rectList_[index]->Owner().SetActive(index < count);
    scrollRect_->SetScrollPosition(0);
}

}  // namespace velo
