/*
 * Answers the buttons of the HUD, the pause screen and the dialogs. Back either pauses a solo run
 * or, in a real-time match, asks whether to leave, and the dialog's answer comes back to this
 * class as a named message. The buttons that leave the run for another scene tell the match
 * session or the analytics first where needed, then go through `LeaveFor`, which resets time and
 * loads the scene. `GoToMainMenu` takes its own way there, behind a swipe to black.
 */
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/GameTutorial.h"
#include "game/frame/PauseManager.h"
#include "game/frame/PauseScreen.h"
#include "game/frame/TutorialState.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/screens/SettingsDialog.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "game/ui/Fader.h"
#include "game/ui/GameUI.h"
#include "game/ui/Swiper.h"

namespace velo {
namespace {

Routine SwipeToTitleHelper() {
    co_await Swiper::i()->SwipeToBlack();
    // Shown only once the swipe has finished, so that the fader takes over from an already black
    // screen before the scene is loaded.
    Fader::i()->Show();
    World::Current().LoadScene("Title");
}

}  // namespace

void GameManager::BackButtonPressed() {
    if (GameState::i().CurrentState == GameState::State::EndGame || !shouldShowBackButton_ || PauseManager::Paused()) {
        return;
    }
    // A match cannot wait for one of its players.
    if (MultiplayerGame()) {
        Dialog& dialog = DialogManager::i()->ShowTwoButtonDialog(
            "Leave Match", "Are you sure you want to leave this match?", "Leave", "Cancel");
        // The event is bound by name, so renaming either handler means changing its string here
        // too. Index 0 is "Leave" and 1 is "Cancel", in the order of the labels above.
        dialog.SetEvent(0, Owner(), "LeaveMatchDialogEvent");
        dialog.SetEvent(1, Owner(), "CloseDialogEvent");
        return;
    }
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

void GameManager::LeaveMatchDialogEvent(Dialog& dialog) {
    dialog.Hide();
    MultiplayerManager::i()->LeaveMatch();
    LeaveFor("Title");
}

void GameManager::CloseDialogEvent(Dialog& dialog) { dialog.Hide(); }

void GameManager::MenuButtonPressed() {
    // The session must be told before the scene goes, since `LeaveFor` knows nothing of matches.
    if (MultiplayerGame()) MultiplayerManager::i()->LeaveMatch();
    GameAnalytics::LeaveGameEvent(GameState::i().GameType);
    if (!TutorialState::i().IsCompleted()) {
        CVNAnalytics::TrackEvent("Tutorial Menu Exit");
        GameTutorial::ForceFinishTutorial();
        GameTutorial::i()->Hide();
    }
    LeaveFor("Title");
}

void GameManager::MainMenuButtonPressed() {
    if (MultiplayerGame()) MultiplayerManager::i()->LeaveMatch();
    GameAnalytics::MainMenuAfterGameEvent(GameState::i().GameType);
    LeaveFor("Title");
}

RoutineHandle GameManager::GoToMainMenu() { return StartRoutine(SwipeToTitleHelper()); }

void GameManager::JumpToWorldMap() {
    PlayerChallengeInfoManager::i()->GetNewVersusPlayer(true);
    LeaveFor("Title");
}

void GameManager::LeaveFor(std::string scene) {
    // Time comes first because a run may be left from the pause screen, and the next scene must
    // not start with the paused clock.
    ResetTime();
    World::Current().LoadScene(std::move(scene));
}

}  // namespace velo
