#pragma once

#include "game/ui/Dialog.h"

namespace velo {

class Slider;
class Toggle;

/// The player's settings. The switches act at once, and the steering's sensitivity when the player is done.
class SettingsDialog : public Dialog {
public:
    static constexpr std::string_view kPath = "Dialogs/Dialog (Settings)";

    /// Opens it, unless it is open.
    static void Open();

    Ref<Toggle> audioToggle, musicToggle, touchControlsToggle, notificationsToggle, simpleQualityToggle, bloodToggle;
    Ref<Slider> turnSensitivitySlider;
    Ref<Label> versionText;
    Ref<Object> contactSupportButton;  ///< Only the title has a mail to offer.

    void Show() override;
    /// During a run, the pause screen comes back.
    void Hide() override;

    void DonePressed();
    void ContactSupportPressed();

private:
    void OnCreate() override;

    /// Shows a setting on a switch, and changes it with the switch. `inverseSound` is for one whose "on" is less.
    void Bind(Toggle& toggle, bool value, void (*change)(bool), bool inverseSound = false);
};

}  // namespace velo
