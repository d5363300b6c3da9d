/*
 * Decides what a press of the back button means, taking the first case that fits: an open world
 * map over the title, then a visible CVNTitleUI, then the title's own step back, and outside the
 * title a return to the main menu.
 */
#include "game/ui/BackButton.h"

#include "game/frame/GameManager.h"
#include "game/map/WorldMap.h"
#include "game/screens/CVNTitleUI.h"
#include "game/screens/TitleManager.h"
#include "game/ui/Fader.h"
#include "game/ui/Swiper.h"
#include "game/ui/UIManager.h"

namespace velo {

BackButton::BackButton() { Answer("BackButtonPressed", &BackButton::BackButtonPressed); }

void BackButton::SetShown(bool shown) {
    Owner().SetChildrenActive(shown);
    visible_ = shown;
}

void BackButton::BackButtonPressed() {
    UIManager::Play(&UIManager::backClip);
    if (TitleManager::Exists() && WorldMap::Exists() && WorldMap::i()->Visible()) {
        WorldMap::i()->Hide();
        TitleManager::i()->PlayAudio();
        return TitleManager::i()->ShowMainMenu();
    }
    if (TitleManager::Exists() && CVNTitleUI::Exists() && CVNTitleUI::i()->IsVisible()) return CVNTitleUI::i()->Hide();
    if (TitleManager::Exists()) return TitleManager::i()->Back();
    // A press while the routine runs is ignored, so the way out is not begun twice.
    if (GameManager::Exists() && !RoutineRunning("GoToMainMenuHelper")) {
        StartRoutine("GoToMainMenuHelper", GoToMainMenuHelper());
    }
}

Routine BackButton::GoToMainMenuHelper() {
    // The swipe is waited for before the map is hidden.
    co_await Swiper::i()->SwipeToBlack();
    Fader::i()->Show();
    if (WorldMap::Exists() && WorldMap::i()->Visible()) WorldMap::i()->Hide();
    co_await GameManager::i()->GoToMainMenu();
}

}  // namespace velo
