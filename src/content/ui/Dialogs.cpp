/*
 * Lays out the message dialogs and the frame that other dialogs share. The layout leaves the texts
 * blank and stores the labels in the `Dialog`, which fills them when it is shown.
 */
#include "content/ui/Dialogs.h"

#include "game/ui/DialogManager.h"

namespace velo {
namespace {

using namespace style;

void BuildMessageDialog(Object& root, bool twoButtons) {
    auto& dialog = root.Add<Dialog>();
    Object& panel = AddDialogFrame(dialog, {}, {700, 420});
    dialog.bodyText = AddLabel(panel, "Body", Inset(48, 132, 48, 112), {}, BodyText(30));

    const auto addButton = [&](const char* name, float x, Tone tone, void (Dialog::*pressed)()) {
        Button& button = AddButton(panel, name, At(anchor::kBottom, {x, 36}, kButtonSize), {}, tone);
        // The dialog is captured by reference; it sits on the root above the button.
        button.clickEvent.Connect([&dialog, pressed] { (dialog.*pressed)(); });
        // Labels are stored in the order of the calls below, so index 0 belongs to button 1.
        dialog.buttonText.push_back(button.Owner().GetInChildren<Label>());
    };
    // A lone button is centred; a pair stands 150 to either side.
    addButton("Button 1", twoButtons ? -150 : 0, Tone::Accent, &Dialog::Button1Pressed);
    if (twoButtons) addButton("Button 2", 150, Tone::Secondary, &Dialog::Button2Pressed);
}

}  // namespace

// Fills the screen with the root first, so that the scrim covers all of it, and then centres the
// panel. An empty heading still makes the label, so that it can be set later.
Object& AddDialogFrame(Dialog& dialog, std::string_view heading, Vec2 size) {
    Object& root = dialog.Owner();
    SetPlace(root, Filling());
    AddScrim(root);
    Object& panel = AddPanel(root, "Panel", Sized(size));
    dialog.groupRectTransform = RectTransform::Of(panel);
    dialog.headerText = AddLabel(panel, "Header", Across(1, -26, 64, 48), heading, HeadingText(52));
    AddImage(panel, "Rule", At(anchor::kTop, {0, -96}, {120, 4}), {}, kAccent);
    return panel;
}

void RegisterDialogs() {
    RegisterTemplate(DialogManager::kOneButtonPath, [](Object& root) { BuildMessageDialog(root, false); });
    RegisterTemplate(DialogManager::kTwoButtonPath, [](Object& root) { BuildMessageDialog(root, true); });
}

}  // namespace velo
