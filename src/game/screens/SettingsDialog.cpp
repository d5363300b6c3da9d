/*
 * Ties each switch of the settings dialog to the manager that owns the setting. OnCreate fills the
 * switches and Bind forwards later changes at once, while the slider is read only when Done is
 * pressed. Show and Hide also switch the scene's input blocker, so they must stay paired.
 */
#include "game/screens/SettingsDialog.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/frame/GameManager.h"
#include "game/frame/PauseScreen.h"
#include "game/frame/QualityManager.h"
#include "game/persistence/AuthManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/DeviceManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/rider/BloodManager.h"
#include "game/screens/TitleManager.h"
#include "game/services/GameAnalytics.h"
#include "game/services/PushRewardManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

void SetMusic(bool on) {
    MusicManager& music = *MusicManager::i();
    music.SetPlayMusic(on);
    if (!on) return music.StopMusic();
    // Turning music on picks the track by place: the game's during a run, the title's otherwise.
    GameManager::Exists() ? music.PlayGameMusic() : music.PlayTitleMusic();
}

void BlockScene(bool block) {
    // The title and a run may differ in what their camera offers, so both the camera and its
    // blocker are checked.
    if (GameCamera::Exists() && GameCamera::i()->inputBlocker) GameCamera::i()->inputBlocker->SetEnabled(block);
}

}  // namespace

void SettingsDialog::Open() {
    if (!World::Current().FindFirst<SettingsDialog>()) DialogManager::ShowDialog(kPath);
}

void SettingsDialog::OnCreate() {
    const SettingsManager& settings = *SettingsManager::i();
    Bind(*audioToggle, settings.UseAudio(), [](bool on) { SettingsManager::i()->SetAudio(on); });
    Bind(*musicToggle, MusicManager::i()->PlayMusic(), SetMusic);
    // The setting stores the opposite of what the switch shows, so it is negated both ways: with
    // the accelerometer in use the switch is off, and switching it on stores false.
    Bind(*touchControlsToggle, !settings.UseAccelerometerInput(),
         [](bool on) { SettingsManager::i()->SetAccelerometerInput(!on); });
    Bind(*notificationsToggle, PushRewardManager::ScheduleNotifications(), PushRewardManager::SetScheduleNotifications);
    Bind(
        *simpleQualityToggle, QualityManager::i()->SimpleQuality(),
        [](bool on) { QualityManager::i()->SetSimpleQuality(on); }, true);
    Bind(*bloodToggle, BloodManager::i()->BloodOn(), [](bool on) { BloodManager::i()->SetBlood(on); });
    turnSensitivitySlider->SetValueSilently(settings.TurnSensitivity());
    // The cloud login is asked first, so " AL" appears only when the cloud is not logged in, and "
    // NL" when neither is.
    const char* signedIn = CVN::Cloud::i()->LoggedIn() ? " CL" : AuthManager::i()->LoggedIn() ? " AL" : " NL";
    versionText->SetText(DeviceManager::i()->GetDetailedVersionStr() + signedIn);
}

void SettingsDialog::Bind(Toggle& toggle, bool value, void (*change)(bool), bool inverseSound) {
    // Set silently and before listening, so that showing the stored value does not count as a
    // change by the player.
    toggle.SetOnSilently(value);
    ListenUntilDestroyed(toggle.changedEvent, [this, change, inverseSound](bool on) {
        // Changes that reach a switch while the dialog is hidden neither alter the setting nor
        // make a sound.
        if (!IsVisible()) return;
        change(on);
        // For an ordinary switch, on plays the on clip. With inverseSound, as for simple quality,
        // on plays the off clip.
        UIManager::Play(on != inverseSound ? &UIManager::toggleOnClip : &UIManager::toggleOffClip);
    });
}

void SettingsDialog::Show() {
    Dialog::Show();
    simpleQualityToggle->Owner().SetActive(QualityManager::CanSimpleQuality());
    contactSupportButton->SetActive(!GameManager::Exists());
    BlockScene(true);
}

void SettingsDialog::Hide() {
    Dialog::Hide();
    BlockScene(false);
    if (GameManager::Exists()) PauseScreen::i()->Show();
}

void SettingsDialog::DonePressed() {
    UIManager::Play(&UIManager::mainButtonClip);
    // Nothing in this class listens to the slider, so its value is stored here, before the dialog
    // hides.
    SettingsManager::i()->SetTurnSensitivity(turnSensitivitySlider->Value());
    GameAnalytics::LeaveSettingsEvent();
    Hide();
}

void SettingsDialog::ContactSupportPressed() {
    TitleManager::ContactSupport();
    UIManager::Play(&UIManager::mainButtonClip);
}

}  // namespace velo
