/*
 * Keeps the texture in step with the toggle's state, by setting it again after base calls that may
 * change it.
 */
#include "game/ui/UIToggleButton.h"

#include "engine/render/Renderer.h"
#include "game/ui/UIManager.h"

namespace velo {

void UIToggleButton::OnCreate() {
    UIButton::OnCreate();
    SetToggle(toggled_);
}

void UIToggleButton::Show() {
    UIButton::Show();
    SetToggle(toggled_);
}

void UIToggleButton::Toggle() {
    SetToggle(!toggled_);
    UIManager::Play(toggled_ ? &UIManager::toggleOnClip : &UIManager::toggleOffClip);
}

void UIToggleButton::SetToggle(bool b) {
    toggled_ = b;
    if (rend_) rend_->OwnMaterial().SetMainTexture(b ? textureAlt : textures.at(0));
}

void UIToggleButton::InputUp(bool finished) {
    // Sends the click before the state flips, so the target still finds the old one. It also puts
    // the normal texture back, which either branch below replaces.
    UIButton::InputUp(finished);
    finished ? Toggle() : SetToggle(toggled_);
}

}  // namespace velo
