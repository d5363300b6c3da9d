#pragma once

#include "game/ui/UIButton.h"

namespace velo {

/// A button that each click switches on or off, after its message has been sent. It needs a renderer and a texture.
class UIToggleButton : public UIButton {
public:
    TexturePtr textureAlt;  ///< Shown while it is on.

    bool Toggled() const { return toggled_; }
    void Toggle();
    /// Without the sound.
    void SetToggle(bool b);

    void Show() override;

protected:
    void OnCreate() override;
    void InputUp(bool finished) override;

private:
    bool toggled_ = false;
};

}  // namespace velo
