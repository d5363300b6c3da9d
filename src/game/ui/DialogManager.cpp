/*
 * Builds dialogs from templates, placing each under the canvas's safe area and stretching it to
 * fill that. The message dialogs get their texts before they are shown. The caller binds the
 * buttons on the reference it gets back, which lasts only until the dialog is hidden, as that
 * destroys it.
 */
#include "game/ui/DialogManager.h"

#include <initializer_list>

#include "engine/core/Strings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/ui/Dialog.h"

namespace velo {
namespace {

Dialog& ShowMessage(std::string_view path, std::string_view title, std::string_view body,
                    std::initializer_list<std::string_view> captions) {
    Dialog& dialog = *DialogManager::Place(path).Get<Dialog>();
    dialog.headerText->SetText(ToUpper(title));
    dialog.bodyText->SetText(body);
    for (size_t index = 0; const std::string_view caption : captions) {
        // The template needs at least as many button labels as there are captions, since at()
        // throws past the end.
        dialog.buttonText.at(index++)->SetText(ToUpper(caption));
    }
    dialog.Show();
    return dialog;
}

}  // namespace

void DialogManager::OnStart() {
    // Without that canvas the reference stays as it was.
    if (const Object* canvas = World::Current().Find("+UI Canvas")) mainGraphicRaycaster = canvas->Get<CanvasGroup>();
}

Dialog& DialogManager::ShowOneButtonDialog(std::string_view title, std::string_view bodyText,
                                           std::string_view button1Message) {
    return ShowMessage(kOneButtonPath, title, bodyText, {button1Message});
}

Dialog& DialogManager::ShowTwoButtonDialog(std::string_view title, std::string_view bodyText,
                                           std::string_view button1Message, std::string_view button2Message) {
    return ShowMessage(kTwoButtonPath, title, bodyText, {button1Message, button2Message});
}

Object& DialogManager::Place(std::string_view path) {
    // The scene must hold the tagged camera object and its panel, as both are used unchecked.
    Object& panel = *World::Current().FindWithTag("UICanvasCamera")->Child("Safe Area Panel");
    Object& dialog = Instantiate(LoadTemplate(path), &panel);
    RectTransform::Of(dialog).Fill();
    return dialog;
}

Dialog& DialogManager::ShowDialog(std::string_view path) {
    Dialog& dialog = *Place(path).Get<Dialog>();
    dialog.Show();
    return dialog;
}

}  // namespace velo
