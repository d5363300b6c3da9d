/*
 * Switches the cover's child objects on and off together with a flag, and rewrites the text from
 * the download's percentage on each step while the flag is set. Quitting hides the cover before
 * the title scene loads.
 */
#include "game/replay/GhostDownloadStatusUI.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "game/replay/GhostReplayInfoManager.h"

namespace velo {

void GhostDownloadStatusUI::Show() {
    Owner().SetChildrenActive(true);
    text->SetText("LOADING...");
    visible_ = true;
}

void GhostDownloadStatusUI::Hide() {
    Owner().SetChildrenActive(false);
    visible_ = false;
}

void GhostDownloadStatusUI::OnStep() {
    if (!visible_) return;
    text->SetText("LOADING...(" + FormatNumber(GhostReplayInfoManager::i()->DownloadProgress()) + "%)");
}

void GhostDownloadStatusUI::QuitPressed() {
    Hide();
    World::Current().LoadScene("Title");
}

}  // namespace velo
