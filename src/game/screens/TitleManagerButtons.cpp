#include "game/presentation/MusicManager.h"
#include "game/screens/SettingsDialog.h"
#include "game/screens/TitleManager.h"
#include "game/services/CVNAnalytics.h"
#include "platform/window/Display.h"

namespace velo {

// TODO(#8): `FacebookButtonPressed` opens the social page, and `CVNButtonPressed` the maker's panel.

void TitleManager::MuteButtonPressed() {
    MusicManager& music = *MusicManager::i();
    music.SetPlayMusic(!music.PlayMusic());
    music.PlayMusic() ? music.PlayTitleMusic() : music.StopMusic();
    CVNAnalytics::TrackEvent(music.PlayMusic() ? "Pressed Music Audio On Button" : "Pressed Music Audio Off Button");
}

void TitleManager::FullscreenButtonPressed() {
    Display::Fullscreen() ? Display::ShowWindowed({1024, 640}) : Display::ShowFullscreen();
}

void TitleManager::SettingsPressed() {
    if (World::Current().FindFirst<SettingsDialog>()) return;
    SettingsDialog::Open();
    CVNAnalytics::TrackEvent("Pressed Settings Button");
}

void TitleManager::ShowMoreApps() { CVNAnalytics::TrackScreen("More Apps"); }

}  // namespace velo
