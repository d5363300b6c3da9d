/*
 * Shows and hides the panels and buttons of the display as a run begins, crashes or ends, and
 * answers its two buttons. An animated Show goes through a routine that may hold the panels back
 * for the touch hint, while the pause and view buttons come at once. Crash does most of the
 * hiding, and Hide adds the score to it. `hidden_` carries the latest wish across the routine's
 * wait.
 */
#include "game/ui/GameUI.h"

#include "game/frame/GameManager.h"
#include "game/persistence/TimestampManager.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/TouchControlsUI.h"
#include "game/ui/ScoreUI.h"
#include "game/ui/SpeedometerUI.h"
#include "game/ui/UIManager.h"

namespace velo {

GameUI::GameUI() {
    Answer("PauseButtonPressed", &GameUI::PauseButtonPressed);
    Answer("ChangeViewButtonPressed", &GameUI::ChangeViewButtonPressed);
}

void GameUI::Show(bool animateIn) {
    hidden_ = false;
    if (animateIn) {
        // The panels are given false on either path: here `animateIn` only decides whether the
        // hint may come before them.
        StartRoutine("ShowHelper", ShowHelper());
    } else {
        ShowMainUI(false);
    }
    ShowPauseAndViewButtons(true);
}

Routine GameUI::ShowHelper() {
    if (touchControls->ShouldShow()) {
        touchControls->Show();
        co_await Seconds(2);
        touchControls->Hide();
        TimestampManager::i()->StampTime(TouchControlsUI::kShownStamp);
    }
    // The run may have crashed or ended during the hint.
    if (!hidden_) ShowMainUI(false);
}

void GameUI::ShowMainUI(bool animateIn) {
    speedometer->Show(animateIn);
    scoreUI->Show(animateIn);
}

void GameUI::ShowPauseAndViewButtons(bool v) {
    pauseButton->SetActive(v);
    cameraViewButton->SetActive(v);
}

void GameUI::Hide() {
    Crash();
    scoreUI->Hide(true);
}

void GameUI::Crash() {
    hidden_ = true;
    touchControls->Hide();
    speedometer->Hide(true);
    ShowPauseAndViewButtons(false);
    if (scoreUI->ShouldHideAtEndGame()) scoreUI->Hide(true);
}

void GameUI::PauseButtonPressed() {
    UIManager::Play(&UIManager::clickClip);
    GameManager::i()->BackButtonPressed();
}

void GameUI::ChangeViewButtonPressed() {
    UIManager::Play(&UIManager::clickClip);
    GameCamera::i()->SetNextCameraView();
}

}  // namespace velo
