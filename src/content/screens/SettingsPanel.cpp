/*
 * Registers the builder of the settings dialog under the dialog's path. The builder puts a
 * `SettingsDialog` on the root it is given, lays out the switches, the slider and the buttons in a
 * frame, and stores them in the dialog's fields. No settings are read here.
 */
#include "content/screens/SettingsPanel.h"

#include "content/style/Widgets.h"
#include "content/ui/Dialogs.h"
#include "game/screens/SettingsDialog.h"

namespace velo {
namespace {

using namespace style;

void BuildSettingsDialog(Object& root) {
    auto& dialog = root.Add<SettingsDialog>();
    Object& panel = AddDialogFrame(dialog, "SETTINGS", {860, 600});
    // Column 0 is the left one and any other the right. Rows step down by 68, so row 2 starts at
    // -126 - 136 = -262. The caption doubles as the object's name.
    const auto addSwitch = [&panel](const char* caption, int column, int row) -> Toggle& {
        return AddToggle(panel, caption,
                         At(anchor::kTop, {column == 0 ? -205 : 205, -126 - 68 * row}, {350, kToggleSize.y}), caption);
    };
    dialog.audioToggle = addSwitch("Sound", 0, 0);
    dialog.musicToggle = addSwitch("Music", 0, 1);
    dialog.notificationsToggle = addSwitch("Notifications", 0, 2);
    dialog.touchControlsToggle = addSwitch("Steer by dragging", 1, 0);
    dialog.bloodToggle = addSwitch("Blood", 1, 1);
    dialog.simpleQualityToggle = addSwitch("Simple graphics", 1, 2);

    AddLabel(panel, "Sensitivity Caption", At(anchor::kTopLeft, {50, -346}, {240, 48}), "Turn sensitivity",
             BodyText(28, anchor::kLeft));
    // In a panel 860 wide this spans 316 to 786, which leaves 26 after the caption's end at 290.
    dialog.turnSensitivitySlider = AddSlider(panel, "Turn Sensitivity", At(anchor::kTopRight, {-74, -346}, {470, 48}));

    Object& buttons = AddRow(panel, "Buttons", Across(0, 66, kButtonSize.y), 24).Owner();
    Button& support = AddButton(buttons, "Contact Support", Sized(kButtonSize), "SUPPORT", Tone::Secondary);
    support.clickEvent.Connect([&dialog] { dialog.ContactSupportPressed(); });
    // Keeps the object rather than the button, so the dialog can hide it whole.
    dialog.contactSupportButton = support.Owner();
    AddButton(buttons, "Done", Sized(kButtonSize), "DONE").clickEvent.Connect([&dialog] { dialog.DonePressed(); });
    dialog.versionText = AddLabel(panel, "Version", Across(0, 22, 28, 48), {}, BodyText(20), kMuted);
}

}  // namespace

void RegisterSettingsDialog() { RegisterTemplate(SettingsDialog::kPath, BuildSettingsDialog); }

}  // namespace velo
