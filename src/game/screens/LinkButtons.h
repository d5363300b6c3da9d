#pragma once

#include "game/screens/CornerButtons.h"

namespace velo {

/// Opens the more-games dialog; it shrinks away from its full size when it is hidden.
class MoreGamesButtonUI : public CornerButton<MoreGamesButtonUI> {
public:
    /// Shrinks away, whatever `immediately` says.
    void Hide(bool /*immediately*/) override { ShrinkAway(restScale_); }
};

/// The makers' page on the short-message network.
class TwitterButtonUI : public CornerButton<TwitterButtonUI> {};

/// The button of a pocket-money offer that the game does not make: a press does nothing.
class PocketChangeButtonUI : public CornerButton<PocketChangeButtonUI> {
public:
    PocketChangeButtonUI() { Answer("PocketChangeButtonPressed", &PocketChangeButtonUI::PocketChangeButtonPressed); }

    /// Takes presses again, whatever was set before.
    void Show() override {
        SetAcceptsInput(true);
        CornerButton::Show();
    }
    void PocketChangeButtonPressed() {}
};

}  // namespace velo
