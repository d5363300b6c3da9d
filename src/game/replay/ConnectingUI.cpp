/*
 * Switches the notice's background and text together and keeps `visible_` in step with them, since
 * `Visible()` reports that flag and not the renderers.
 */
#include "game/replay/ConnectingUI.h"

#include "engine/ui/Label.h"

namespace velo {

void ConnectingUI::Show(std::string_view txt) {
    SetText(txt);
    ShowRenderers(true);
}

void ConnectingUI::SetText(std::string_view txt) { text->SetText(txt); }

void ConnectingUI::Hide() { ShowRenderers(false); }

void ConnectingUI::ShowRenderers(bool shown) {
    background->SetEnabled(shown);
    text->SetEnabled(shown);
    visible_ = shown;
}

}  // namespace velo
