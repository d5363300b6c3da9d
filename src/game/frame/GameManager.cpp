/*
 * Runs a ride by reacting to buttons, frames and the events of other systems. Creation notes the
 * start pose and sets the highway, enabling subscribes to scoring, crashes, challenges and the
 * opponent's leaving, and the start launches the first run's routine. While the game is active and
 * not paused, each frame advances the clock that raises the minimum speed. What a crash or a
 * completed challenge leads to depends on the game type.
 */
#include "game/frame/GameManager.h"

#include "engine/input/Input.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/frame/PauseManager.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerManager.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/store/BoostManager.h"
#include "game/ui/Dialog.h"
#include "game/ui/GameUI.h"
#include "game/world/HighwayManager.h"

namespace velo {

GameManager::GameManager() {
    // The handlers are found by these strings, so renaming a method does not change the message it
    // answers.
    Answer("BackButtonPressed", &GameManager::BackButtonPressed);
    Answer("ResumeButtonPressed", &GameManager::ResumeButtonPressed);
    Answer("SettingsPressed", &GameManager::SettingsPressed);
    Answer("RestartButtonPressed", &GameManager::RestartButtonPressed);
    Answer("TutorialButtonPressed", &GameManager::TutorialButtonPressed);
    Answer("MenuButtonPressed", &GameManager::MenuButtonPressed);
    Answer("MainMenuButtonPressed", &GameManager::MainMenuButtonPressed);
    Answer("LeaveMatchDialogEvent", &GameManager::LeaveMatchDialogEvent);
    Answer("CloseDialogEvent", &GameManager::CloseDialogEvent);
}

void GameManager::OnCreate() {
    initialPlayerPos_ = playerStartTransform->Position();
    initialPlayerRot_ = playerStartTransform->Rotation();
    // Until this is set, OnFrame does nothing and crashes are ignored.
    GameState::i().GameActive = false;
    HighwayManager::i()->SetHighway(GameSetup::i().Environment);
}

void GameManager::OnEnable() {
    Listen(ScoreManager::scoreEvent, &GameManager::scoreEvent);
    Listen(Player::motorcycleCrashedEvent, &GameManager::motorcycleCrashedEvent);
    Listen(ChallengeManager::completedChallengeEvent, [this](const auto&) { completedChallengeEvent(); });
    // Event challenges end the run only in the Event type; the ordinary ones are sorted by type in
    // completedChallengeEvent.
    Listen(ChallengeManager::completedEventChallengeEvent, [this](const auto&) {
        if (GameState::i().GameType == GameType::Event) EndGame(EndGameType::ChallengeFinished);
    });
    Listen(MultiplayerManager::opponentDisconnectedEvent, &GameManager::opponentDisconnectedEvent);
}

void GameManager::OnStart() { StartRoutine(FirstRunHelper()); }

void GameManager::OnFrame() {
    GameState& state = GameState::i();
    // Returning here also stops gameTime_, so the speed ramp does not advance during a pause.
    if (!state.GameActive || PauseManager::Paused()) return;
    if (MultiplayerGame() && state.CurrentState != GameState::State::Crashing) ShowOpponentDistance();
    if (Input::KeyHeld(Key::Escape)) PauseAndHideHud();
    if (!TutorialGame()) {
        // The minimum speed follows the time ridden: with a ramp of 60 seconds, 30 seconds give
        // the middle of the range. A tutorial's minimum is left alone.
        state.MinimumSpeed =
            gameSettings->motorcycleCruisingSpeedRange.Lerp(gameTime_ / gameSettings->cruisingRampTime);
    }
    gameTime_ += Time::Delta();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) PauseAndHideHud();
}

void GameManager::PauseAndHideHud() {
    // Escape, reported for as long as it is held, and the application's own pause both come
    // through here, so a repeated call must change nothing. The HUD stays up when pausing is not
    // allowed.
    if (PauseManager::Paused() || !PauseManager::CanPause()) return;
    PauseManager::i()->Pause();
    GameUI::i()->Hide();
}

void GameManager::scoreEvent(Player& scoringMotorcycle, float) {
    // Only the local rider earns boost, and not while boosting, so that a boost does not refill
    // itself from the points scored during it.
    if (&scoringMotorcycle == GameState::i().Player && !scoringMotorcycle.isBoosting)
        BoostManager::i()->GiveSomeBoost(0.02f);
}

void GameManager::completedChallengeEvent() {
    const GameState& state = GameState::i();
    const bool firstPerson = GameCamera::i()->CameraViewType() == CameraViewType::First;
    // The taunt comes with any game type, but only the two challenge types below end the run.
    if (state.Player) state.Player->Taunt(firstPerson ? 1 : Random().Int(0, 3));
    if (state.GameType == GameType::Challenge || state.GameType == GameType::ChallengeFugitive) {
        EndGame(EndGameType::ChallengeFinished);
    }
}

void GameManager::motorcycleCrashedEvent(Player& motorcycleCrashed, int layer) {
    if (!GameState::i().GameActive) return;
    // Only the local rider's crash is sent, so a crash of the opponent is not echoed back.
    if (MultiplayerGame() && &motorcycleCrashed == GameState::i().Player) {
        MultiplayerManager::i()->SendPacket(Encode(CrashPacket{.layer = layer}), true);
    }
    // In these modes the run goes on and whoever crashed returns after 1.5 seconds; in the others
    // the crash is handed to Crash().
    if (MultiplayerGame() || ModeUsesNewSpawning()) {
        motorcycleCrashed.RespawnInSeconds(1.5f);
    } else {
        Crash(motorcycleCrashed);
    }
}

}  // namespace velo
