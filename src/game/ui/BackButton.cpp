#include "game/ui/BackButton.h"

#include "game/frame/GameManager.h"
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
    // TODO(#5): in the title scene, close the map or the maker's panel if one is up, and otherwise
    // `TitleManager::Back`.
    if (GameManager::Exists() && !RoutineRunning("GoToMainMenuHelper")) {
        StartRoutine("GoToMainMenuHelper", GoToMainMenuHelper());
    }
}

Routine BackButton::GoToMainMenuHelper() {
    co_await Swiper::i()->SwipeToBlack();
    Fader::i()->Show();
    // TODO(#7): hide the world map if it is shown.
    co_await GameManager::i()->GoToMainMenu();
}

}  // namespace velo
