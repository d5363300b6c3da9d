/*
 * Asks late in each frame whether a dialog or the pause screen is up, and switches the canvas
 * found at creation only when its state must change.
 */
#include "game/ui/RunCanvas.h"

#include "engine/ui/Canvas.h"
#include "game/frame/PauseScreen.h"
#include "game/ui/DialogManager.h"

namespace velo {

bool RunCanvas::ModalScreenUp() {
    return DialogManager::IsVisible() || (PauseScreen::Exists() && PauseScreen::i()->IsShown());
}

void RunCanvas::OnCreate() { canvas_ = Owner().Get<Canvas>(); }

void RunCanvas::OnLateFrame() {
    const bool drawn = !ModalScreenUp();
    if (canvas_ && canvas_->Enabled() != drawn) canvas_->SetEnabled(drawn);
}

}  // namespace velo
