/*
 * Switches the renderers and buttons under its object together, then tells that object.
 */
#include "game/ui/UIScreen.h"

#include "engine/render/Renderer.h"
#include "game/ui/UIButton.h"
#include "platform/system/Log.h"

namespace velo {

void UIScreen::Show() { SetShown(true); }

void UIScreen::Hide() { SetShown(false); }

void UIScreen::SetShown(bool shown) {
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>()) renderer->SetEnabled(shown);
    for (UIButton* button : Owner().GetAllInChildren<UIButton>()) shown ? button->Show() : button->Hide(true);
    Owner().SendIfAnswered(shown ? "ShowScreen" : "HideScreen");
    // Set after the message, so its handlers still find the earlier state in `Visible`.
    visible_ = shown;
}

Ref<UIScreen> UIScreen::Find(std::string_view name) {
    if (const Ref<Object> object = World::Current().Find(name)) return object->Get<UIScreen>();
    // Logged only when no object has the name; an object without a `UIScreen` gives an empty
    // result silently.
    Log::Info("Couldn't find screen named: {}", name);
    return nullptr;
}

}  // namespace velo
