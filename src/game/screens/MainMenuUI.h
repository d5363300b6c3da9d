#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Label;

/// A plain menu panel for a scene without the title: the gas caps, and whether the player is signed in.
class MainMenuUI : public SingletonScript<MainMenuUI> {
public:
    Ref<Label> loginButtonText, userText, currencyText;

    void Show();
    void Hide() { Owner().SetChildrenActive(false); }
    /// Gives the place to the map's panel.
    void ShowMap();

private:
    void OnCreate() override { Show(); }
    void OnEnable() override;
    void OnStep() override;

    void ShowGasCaps(int total);
};

}  // namespace velo
