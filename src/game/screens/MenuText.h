#pragma once

#include "game/frame/Script.h"
#include "game/screens/ButtonType.h"

namespace velo {

class Renderer;

/// An item of the title's menu, which floats in front of the camera. Its object has a renderer, and a collider on the
/// layer `MenuText`. It is hidden until it is shown.
class MenuText : public Script {
public:
    static constexpr float kHideSeconds = 0.4f;  ///< For which it shrinks away once hidden.

    ButtonType buttonType = ButtonType::NewGame;

    /// The item that a press at this pixel would reach; none behind a dialog.
    static Ref<MenuText> At(Vec2 pixel);

    /// It pops in, and can be pressed, two frames later.
    void Show();
    /// Does nothing before it has popped in.
    void Hide();
    bool Visible() const { return visible_; }

    void InputDown();
    void InputUp();

private:
    void OnCreate() override;

    /// A share of its own width and height.
    void Scale(float share);
    Routine ShowHelper();
    Routine HideHelper();
    Routine GrowHelper();
    Routine ShrinkHelper();
    void SetDrawn(bool drawn);

    Ref<Collider> collider_;
    Ref<Renderer> renderer_;
    Vec3 startScale_;
    bool touching_ = false;
    bool visible_ = false;
};

}  // namespace velo
