#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

class RectTransform;
class ScrollView;

/// A strip of pooled items on the scroll view of its object. They are named "0", "1" and so on.
// TODO(#4): the items' images, and selecting one.
class Scroller : public Script {
public:
    Ref<RectTransform> templateRect;  ///< Made by a template, so that it can be copied. The copies take its place.
    int maxItemCount = 50;

    /// Scrolls to the start, and shows the first `count` items.
    void Show(int count);
    const std::vector<Ref<RectTransform>>& GetItems() const { return rectList_; }

private:
    void OnCreate() override;

    Ref<ScrollView> scrollRect_;
    std::vector<Ref<RectTransform>> rectList_;
};

}  // namespace velo
