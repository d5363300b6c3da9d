#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Label;
class UICountingText2;

/// The gas caps on the title screen. It slides in with the main menu, and a tap on it opens the store.
class GasCapsTitleUI : public SingletonScript<GasCapsTitleUI> {
public:
    Ref<UICountingText2> countText;
    Ref<Object> textTrans;   ///< What slides in.
    Ref<Object> startTrans;  ///< Where it slides in from.
    Ref<Label> text;         ///< Faded in.

    void Show();
    void Hide();
    bool Visible() const { return visible_; }
    void ButtonPressed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Routine SlideInHelper();

    Vec3 home_{};  ///< Where the text comes to rest.
    int gasCaps_ = -1;
    bool visible_ = false;
};

}  // namespace velo
