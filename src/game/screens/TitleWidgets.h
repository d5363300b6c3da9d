#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// What stands round the edge of the title while its main menu is up: all of this object's children.
class TitleWidgets : public SingletonScript<TitleWidgets> {
public:
    Ref<RectTransform> rectTrans;  ///< The bar along the bottom, which slides in.

    void Show() {
        constexpr Vec2 kBelow{0, -60};
        Owner().SetChildrenActive(true);
        rectTrans->SetAnchoredPosition(kBelow);
        Tween::Value(Owner(), kBelow, Vec2{}, 0.5f, [this](Vec2 position) { rectTrans->SetAnchoredPosition(position); },
                     {.ease = Ease::OutBack, .unscaledTime = true});
    }
    void Hide() { Owner().SetChildrenActive(false); }

private:
    void OnCreate() override { Hide(); }
};

}  // namespace velo
