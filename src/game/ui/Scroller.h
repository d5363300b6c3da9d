#pragma once

#include <vector>

#include "engine/ui/Sprite.h"
#include "game/frame/Script.h"

namespace velo {

class CanvasImage;
class RectTransform;
class ScrollView;

/// A strip of pooled items on the scroll view of its object. They are named "0", "1" and so on.
class Scroller : public Script {
public:
    Ref<RectTransform> templateRect;  ///< Made by a template, so that it can be copied. The copies take its place.
    int maxItemCount = 50;
    Color selectedColor, unselectedColor;

    /// Scrolls to the start, and shows the first `count` items.
    void Show(int count);
    const std::vector<Ref<RectTransform>>& GetItems() const { return rectList_; }
    /// Items beyond the list keep their pictures.
    void SetImages(const std::vector<SpritePtr>& sprites);
    /// None for a negative number.
    void SelectItem(int num);
    /// Pulls the strip a little past its start, from where it springs back.
    void QuickScroll();

private:
    void OnCreate() override;

    Ref<ScrollView> scrollRect_;
    std::vector<Ref<RectTransform>> rectList_;
    std::vector<Ref<CanvasImage>> imageList_;
};

}  // namespace velo
