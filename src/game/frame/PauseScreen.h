#pragma once

#include <vector>

#include "game/frame/SingletonScript.h"

namespace velo {

class Canvas;
class Renderer;
class UIButton;

/// Resume, restart, settings and menu.
class PauseScreen : public SingletonScript<PauseScreen> {
public:
    std::vector<Ref<UIButton>> buttons;  ///< The second is the restart button.
    Ref<Renderer> restartButtonRenderer;
    Ref<Canvas> scrim;  ///< Dims what is behind the screen. May be empty.

    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

private:
    /// After its buttons.
    int Order() const override { return 1; }
    void OnCreate() override { Hide(); }

    bool shown_ = false;
};

}  // namespace velo
