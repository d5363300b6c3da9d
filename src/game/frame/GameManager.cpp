#include "game/frame/GameManager.h"

#include "engine/input/Input.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/frame/PauseManager.h"
#include "game/ui/GameUI.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/SpawnManager.h"
#include "game/world/WeatherParticleEffects.h"

// GCC 12 misjudges the move of a long message name in `Answer`.
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"

// TODO(#4): the rest of a run: riders and cameras.
namespace velo {

GameManager::GameManager() {
    Answer("BackButtonPressed", &GameManager::BackButtonPressed);
    Answer("ResumeButtonPressed", &GameManager::ResumeButtonPressed);
    Answer("SettingsPressed", &GameManager::SettingsPressed);
    Answer("RestartButtonPressed", &GameManager::RestartButtonPressed);
    Answer("TutorialButtonPressed", &GameManager::TutorialButtonPressed);
    Answer("MenuButtonPressed", &GameManager::MenuButtonPressed);
    Answer("MainMenuButtonPressed", &GameManager::MainMenuButtonPressed);
}

void GameManager::OnCreate() { HighwayManager::i()->SetHighway(GameSetup::i().Environment); }

void GameManager::OnEnable() {}

void GameManager::OnStart() { StartRoutine(FirstRunHelper()); }

void GameManager::OnFrame() {
    if (!GameState::i().GameActive || PauseManager::Paused()) return;
    if (Input::KeyHeld(Key::Escape)) PauseAndHideHud();
    GameState::i().MinimumSpeed =
        gameSettings->motorcycleCruisingSpeedRange.Lerp(gameTime_ / gameSettings->cruisingRampTime);
    gameTime_ += Time::Delta();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) PauseAndHideHud();
}

void GameManager::PauseAndHideHud() {
    if (PauseManager::Paused() || !PauseManager::CanPause()) return;
    PauseManager::i()->Pause();
    GameUI::i()->Hide();
}

void GameManager::ResetTime() {
    Time::SetScale(1);
    Time::SetStep(kStepLength);
}

Routine GameManager::FirstRunHelper() {
    co_await NextFrame();
    NewGame(GameSetup::i().GameType, true);
}

void GameManager::NewGame(GameType gt, bool firstRun) {
    GameState& state = GameState::i();
    state.GameType = gt;
    gameTime_ = 0;
    state.CurrentState = GameState::State::Playing;
    state.Environment = GameSetup::i().Environment;
    state.MinimumSpeed = gameSettings->motorcycleCruisingSpeedRange.min;
    newGameEvent.Raise(gt, firstRun);
    WeatherParticleEffects::i()->Show();
    HighwayManager::i()->Clear();
    HighwayManager::i()->CreateHighway(HighwaySpawnMode::Continuous);
    HighwayManager::i()->StartSpawningHighways();
    PoolManager::i()->FillPools(FillType::Original, gt == GameType::ChallengeFugitive, *HighwayManager::i()->Highway());
    SpawnManager::i()->StartSpawning(firstRun ? 5 : 1);
    state.GameActive = shouldShowBackButton_ = true;
    GameUI::i()->Show(true);
    startGameEvent.Raise();
}

void GameManager::EndGame(EndGameType endType) {
    if (!std::exchange(GameState::i().GameActive, false)) return;
    GameState::i().CurrentState = GameState::State::EndGame;
    GameUI::i()->Hide();
    endGameEvent.Raise(GameState::i().GameType, endType);
}

}  // namespace velo
