/*
 * Switches the owner's visibility, the scrim and the buttons together, and decides on each showing
 * whether a restart is on offer. Hiding also runs at creation, so the screen starts out hidden.
 */
#include "game/frame/PauseScreen.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/frame/GameState.h"
#include "game/frame/Utilityx.h"
#include "game/ui/InputBlocker.h"
#include "game/ui/UIButton.h"

namespace velo {

void PauseScreen::Show() {
    if (InputBlocker::Exists()) InputBlocker::i()->Unblock();
    shown_ = true;
    Utilityx::SetVisibility(Owner(), true);
    if (scrim) scrim->SetEnabled(true);
    for (UIButton* button : buttons) button->Show();

    // A run against another player's ghost cannot be started over.
    const bool canRestart = !GameState::i().GameActive || GameState::i().GameType != GameType::PvP;
    restartButtonRenderer->OwnMaterial().SetMainColor(kWhite.WithAlpha(canRestart ? 1 : 0.5f));
    // Set on each showing, because the answer depends on the current run; at() throws if the list
    // has no second button.
    buttons.at(1)->SetAcceptsInput(canRestart);
}

void PauseScreen::Hide() {
    shown_ = false;
    Utilityx::SetVisibility(Owner(), false);
    if (scrim) scrim->SetEnabled(false);
    for (UIButton* button : buttons) button->Hide(true);
}

}  // namespace velo
