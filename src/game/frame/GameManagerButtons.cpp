#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/PauseManager.h"
#include "game/frame/PauseScreen.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/screens/SettingsDialog.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/Fader.h"
#include "game/ui/GameUI.h"
#include "game/ui/Swiper.h"

namespace velo {
namespace {

Routine SwipeToTitleHelper() {
    co_await Swiper::i()->SwipeToBlack();
    Fader::i()->Show();
    World::Current().LoadScene("Title");
}

}  // namespace

void GameManager::BackButtonPressed() {
    if (GameState::i().CurrentState == GameState::State::EndGame || !shouldShowBackButton_) return;
    // TODO(#9): in a match, ask whether to leave it.
    PauseAndHideHud();
}

void GameManager::ResumeButtonPressed() {
    if (!PauseManager::Paused()) return;
    PauseManager::i()->UnPause();
    GameUI::i()->Show(false);
}

void GameManager::SettingsPressed() {
    SettingsDialog::Open();
    PauseScreen::i()->Hide();
    CVNAnalytics::TrackEvent("Pressed Settings Button");
}

void GameManager::RestartButtonPressed() { LeaveFor("Game"); }

void GameManager::TutorialButtonPressed() { LeaveFor("Game"); }

void GameManager::MenuButtonPressed() {
    // TODO(#9): leave the match.
    GameAnalytics::LeaveGameEvent(GameState::i().GameType);
    // TODO(#6): leaving during the onboarding finishes the tutorial.
    LeaveFor("Title");
}

void GameManager::MainMenuButtonPressed() {
    // TODO(#9): leave the match.
    GameAnalytics::MainMenuAfterGameEvent(GameState::i().GameType);
    LeaveFor("Title");
}

RoutineHandle GameManager::GoToMainMenu() { return StartRoutine(SwipeToTitleHelper()); }

void GameManager::JumpToWorldMap() {
    PlayerChallengeInfoManager::i()->GetNewVersusPlayer(true);
    LeaveFor("Title");
}

void GameManager::LeaveFor(std::string scene) {
    ResetTime();
    World::Current().LoadScene(std::move(scene));
}

}  // namespace velo
