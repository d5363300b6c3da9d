#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// The panel with which the player can photograph a crash. Its children are its controls.
class EndGameCamera : public SingletonScript<EndGameCamera> {
public:
    bool Visible() const { return visible_; }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    /// The picture button. It works once for each crash.
    void TakeScreenshot();

private:
    void OnCreate() override { Hide(); }

    void SetVisible(bool visible);

    bool visible_ = false;
};

}  // namespace velo
