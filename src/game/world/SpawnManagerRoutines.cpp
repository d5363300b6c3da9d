#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSettings.h"
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUpManager.h"
#include "game/world/SpawnManager.h"

// TODO(#9): in a match, await `MatchReady`, pace by the shared speed and place through `SpawnObjectAtTime`.
namespace velo {
namespace {

/// From `first` to `last` as the run grows harder.
float ByDifficulty(float first, float last) {
    const GameManager& game = *GameManager::i();
    return Lerp(first, last, game.GameTime() / game.gameSettings->spawnDifficultyRampTime);
}

}  // namespace

void SpawnManager::StartSpawning(float delay) {
    spawningObjects = true;
    const GameType type = GameState::i().GameType;
    if (type == GameType::PvP || type == GameType::ChallengeScore) return;
    const bool fugitive = type == GameType::ChallengeFugitive;
    if (fugitive) StartRoutine(SpawnPoliceHelper(delay));
    StartRoutine(SpawnCarHelper(delay));
    StartRoutine(SpawnHazardHelper(0.75f * delay));
    if (fugitive) StartRoutine(SpawnRoadblockHelper(delay));
}

Wait SpawnManager::Pause(float seconds) const {
    return Seconds(Random().Float(seconds, 1.2f * seconds) / (static_cast<float>(laneCount) * 0.5f));
}

Routine SpawnManager::WaitForClearance() const {
    while (spawningRoadblock) co_await NextFrame();
    while (!PowerUpManager::i()->ShouldSpawnTraffic()) co_await NextFrame();
}

void SpawnManager::SpawnTrafficCar(Car& car) {
    const int lane = GetRandomLane(Random().Int(0, 6) == 0 ? LaneType::Shoulders : LaneType::MainLanes);
    const float offset = Car::LaneOffset();
    const bool keepsLane = Random().Int(0, 100) < 80;
    const float signal = keepsLane ? kKeepsLane : Random().Float(0, 5);
    SpawnCar(&car, lane, offset, signal, keepsLane ? kKeepsLane : Random().Float(0, 1.5f));

    const PowerUpManager& powerUps = *PowerUpManager::i();
    if (powerUps.SecondsUntilNextPU() < 0 && GameManager::ModeUsesPowerUps()) {
        const float x = RandomPowerUpPosition();
        SpawnPowerUp(powerUps.GetPowerUp(PowerUpManager::GetRandomType()), x);
    }
}

Routine SpawnManager::SpawnCarHelper(float delay) {
    co_await Seconds(delay);
    const float startTime = Time::Real();
    while (true) {
        if (Car* car = PoolManager::i()->GetRandomAvailableCar(false, -1)) SpawnTrafficCar(*car);
        co_await WaitForClearance();
        const float lull = trafficSpawnDensityCurve.Evaluate(Repeat((Time::Real() - startTime) * 0.04f, 1));
        co_await Pause(ByDifficulty(1.8f, 0.33f) * Lerp(0.75f, 1, lull));
    }
}

Routine SpawnManager::SpawnHazardHelper(float delay) {
    co_await Seconds(delay);
    for (bool tries = true;; tries = Random().Int(0, 2) == 0) {
        if (tries) {
            Hazard* hazard = PoolManager::i()->GetRandomAvailableHazard();
            SpawnHazard(hazard, GetRandomLane(LaneType::Shoulders));
        }
        co_await WaitForClearance();
        co_await Pause(ByDifficulty(1.8f, 0.65f));
    }
}

Routine SpawnManager::SpawnPoliceHelper(float delay) {
    co_await Seconds(delay + 3);
    while (true) {
        if (Car* car = PoolManager::i()->GetRandomAvailableCar(true, -1)) {
            const int lane = GetRandomLane(LaneType::MainLanes);
            const float offset = Car::LaneOffset(), signal = Random().Float(0, 8);
            SpawnCar(car, lane, offset, signal, Random().Float(0, 0.6f));
        }
        co_await WaitForClearance();
        co_await Pause(ByDifficulty(1.8f, 0.4f));
    }
}

Routine SpawnManager::SpawnRoadblockHelper(float delay) {
    co_await Seconds(delay + 10);
    while (true) {
        const float speed = GameState::i().Player ? GameState::i().Player->Speed() : 0;
        spawningRoadblock = true;
        co_await Seconds(Lerp(8, 1.5f, InverseLerp(85, 200, speed)));
        spawningRoadblock = false;
        Roadblock* roadblock = PoolManager::i()->GetRandomAvailableRoadblock();
        SpawnRoadblock(roadblock, GetRandomLane(LaneType::Shoulders));
        co_await Pause(ByDifficulty(30, 20));
    }
}

}  // namespace velo
