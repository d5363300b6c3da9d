/*
 * Answers the title screen's buttons for music, window mode, social pages, settings and support.
 * The handlers keep no state of their own here: each passes the press on to a singleton, the
 * display, a dialog or the mail service. CVNButtonPressed also clears the menus, through
 * HideMenus.
 */
#include <fmt/format.h>

#include "game/persistence/AuthManager.h"
#include "game/persistence/Cloud.h"
#include "game/persistence/DeviceManager.h"
#include "game/presentation/MusicManager.h"
#include "game/screens/CVNTitleUI.h"
#include "game/screens/SettingsDialog.h"
#include "game/screens/TitleManager.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/Email.h"
#include "game/services/SocialManager.h"
#include "platform/system/Config.h"
#include "platform/system/Device.h"
#include "platform/window/Display.h"

namespace velo {

// The setting is flipped before anything else, since the later reads of PlayMusic() choose both
// the action and the event's name by the new state. Pressed while music is on, it stops the music
// and sends the "Off" event.
void TitleManager::MuteButtonPressed() {
    MusicManager& music = *MusicManager::i();
    music.SetPlayMusic(!music.PlayMusic());
    music.PlayMusic() ? music.PlayTitleMusic() : music.StopMusic();
    CVNAnalytics::TrackEvent(music.PlayMusic() ? "Pressed Music Audio On Button" : "Pressed Music Audio Off Button");
}

void TitleManager::FullscreenButtonPressed() {
    Display::Fullscreen() ? Display::ShowWindowed({1024, 640}) : Display::ShowFullscreen();
}

void TitleManager::FacebookButtonPressed() {
    SocialManager::i()->FacebookButtonPressed();
    CVNAnalytics::TrackEvent("Pressed Facebook Button");
}

void TitleManager::CVNButtonPressed() {
    CVNTitleUI::i()->Show();
    HideMenus();
    CVNAnalytics::TrackEvent("Pressed CVN Button");
}

void TitleManager::SettingsPressed() {
    // A press while the dialog is still there opens no second one, and isn't tracked either.
    if (World::Current().FindFirst<SettingsDialog>()) return;
    SettingsDialog::Open();
    CVNAnalytics::TrackEvent("Pressed Settings Button");
}

void TitleManager::ShowMoreApps() { CVNAnalytics::TrackScreen("More Apps"); }

void TitleManager::ContactSupport() {
    const CVN::Cloud& cloud = *CVN::Cloud::i();
    Email::Send(
        Config::Text("links.supportAddress"), "Velostrand Android Support",
        fmt::format("\n\n\n== FOR THE SUPPORT TEAM ==\nplatform={}\nauthId={}\ncloudId={}\nbucket={}\nversion={}",
                    Device::OperatingSystem(), AuthManager::i()->UserId(), cloud.PlayerSignature(), cloud.Bucket(),
                    DeviceManager::i()->GetDetailedVersionStr()));
}

}  // namespace velo
