#include "game/ui/RunCanvas.h"

#include "engine/ui/Canvas.h"
#include "game/frame/PauseScreen.h"
#include "game/ui/DialogManager.h"

namespace velo {

bool RunCanvas::ModalScreenUp() {
    return DialogManager::IsVisible() || (PauseScreen::Exists() && PauseScreen::i()->IsShown());
}

void RunCanvas::OnLateFrame() {
    Canvas* canvas = Owner().Get<Canvas>();
    const bool drawn = !ModalScreenUp();
    if (canvas && canvas->Enabled() != drawn) canvas->SetEnabled(drawn);
}

}  // namespace velo
