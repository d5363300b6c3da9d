#include "game/frame/GameManager.h"

#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/SpawnManager.h"
#include "game/world/WeatherParticleEffects.h"

// TODO(#4): the rest of a run: riders, cameras and HUD.
namespace velo {

GameManager::GameManager() = default;

void GameManager::OnCreate() { HighwayManager::i()->SetHighway(GameSetup::i().Environment); }

void GameManager::OnEnable() {}

void GameManager::OnStart() { StartRoutine(FirstRunHelper()); }

void GameManager::OnFrame() {
    if (!GameState::i().GameActive) return;
    GameState::i().MinimumSpeed =
        gameSettings->motorcycleCruisingSpeedRange.Lerp(gameTime_ / gameSettings->cruisingRampTime);
    gameTime_ += Time::Delta();
}

void GameManager::OnApplicationPause(bool) {}

void GameManager::BackButtonPressed() {}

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
    startGameEvent.Raise();
}

void GameManager::EndGame(EndGameType endType) {
    if (!std::exchange(GameState::i().GameActive, false)) return;
    GameState::i().CurrentState = GameState::State::EndGame;
    endGameEvent.Raise(GameState::i().GameType, endType);
}

}  // namespace velo
