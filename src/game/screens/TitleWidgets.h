#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/SingletonScript.h"
#include "game/ui/UIButton.h"

namespace velo {

/// What stands round the edge of the title while its main menu is up: all of this object's children.
class TitleWidgets : public SingletonScript<TitleWidgets> {
public:
    Ref<RectTransform> rectTrans;  ///< The bar along the bottom, which slides in.
    Ref<Object> cornerButtons;     ///< Not a child, since they come and go in their own ways.

    void Show() {
        constexpr Vec2 kBelow{0, -60};
        Owner().SetChildrenActive(true);
        UIButton::ShowRecursively(*cornerButtons, true);
        rectTrans->SetAnchoredPosition(kBelow);
        Tween::Value(Owner(), kBelow, Vec2{}, 0.5f, [this](Vec2 position) { rectTrans->SetAnchoredPosition(position); },
                     {.ease = Ease::OutBack, .unscaledTime = true});
    }
    void Hide() {
        Owner().SetChildrenActive(false);
        UIButton::ShowRecursively(*cornerButtons, false);
    }

private:
    void OnCreate() override { Hide(); }
};

}  // namespace velo
