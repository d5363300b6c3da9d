#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// The one back button of the menus. Screens show and hide it; what it does depends on the scene.
class BackButton : public SingletonScript<BackButton> {
public:
    BackButton();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsVisible() const { return visible_; }

    void BackButtonPressed();

private:
    void OnCreate() override { Hide(); }

    void SetShown(bool shown);
    Routine GoToMainMenuHelper();

    bool visible_ = false;
};

}  // namespace velo
