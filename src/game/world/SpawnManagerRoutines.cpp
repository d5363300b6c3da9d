/*
 * Keeps the road ahead filled with endless routines that draw an object from the pool, place it
 * and pause. Alone, a placement is made at once. In a match the object is reserved, the placement
 * is sent to the other player, and it is carried out when the shared clock reaches its time. The
 * routines share `spawningRoadblock`, which holds cars, hazards and police back before a
 * roadblock. Gaps between cars and hazards follow the game time, or in a match the speed.
 */
#include "engine/math/Random.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/NetworkTime.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/Hazard.h"
#include "game/world/PoolManager.h"
#include "game/world/PowerUpManager.h"
#include "game/world/Roadblock.h"
#include "game/world/SpawnManager.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

/// From `first` to `last` as the run grows harder.
float ByDifficulty(float first, float last) {
    const GameManager& game = *GameManager::i();
    // Halfway through the ramp time, 1.8 and 0.33 give 1.065.
    return Lerp(first, last, game.GameTime() / game.gameSettings->spawnDifficultyRampTime);
}

/// A placement in a match is made this long after it is announced, so that it reaches the other player in time.
constexpr float kAnnounceAhead = 2;
/// A placement that waits longer than this in a running match is given up.
constexpr float kLongestWait = 5;

}  // namespace

void SpawnManager::StartSpawning(float delay) {
    spawningObjects = true;
    const GameType type = GameState::i().GameType;
    // For these types only the flag is set: placements from elsewhere are taken, but no routine
    // makes any.
    if (type == GameType::PvP || type == GameType::ChallengeScore) return;
    const bool fugitive = type == GameType::ChallengeFugitive;
    if (fugitive) StartRoutine(SpawnPoliceHelper(delay));
    StartRoutine(SpawnCarHelper(delay));
    StartRoutine(SpawnHazardHelper(0.75f * delay));
    if (fugitive) StartRoutine(SpawnRoadblockHelper(delay));
}

Wait SpawnManager::Pause(float seconds) const {
    // Divides by half the number of main lanes: 1 second becomes 1 to 1.2 seconds on two lanes,
    // and about 0.67 to 0.8 on three.
    return Seconds(Random().Float(seconds, 1.2f * seconds) / (static_cast<float>(laneCount) * 0.5f));
}

// Cars, hazards and police wait here, frame by frame, after each turn and before their pause. The
// roadblock routine must not wait here while its own flag is set, or it would never get to clear
// it.
Routine SpawnManager::WaitForClearance() const {
    while (spawningRoadblock) co_await NextFrame();
    while (!PowerUpManager::i()->ShouldSpawnTraffic()) co_await NextFrame();
}

Routine SpawnManager::WaitForMatch() {
    while (GameManager::MultiplayerGame() && !MultiplayerManager::i()->MatchReady()) co_await NextFrame();
}

float SpawnManager::PacingSpeed() {
    if (GameManager::MultiplayerGame()) return GameManager::i()->MultiplayerMotorcycleSpeed();
    return GameState::i().Player ? GameState::i().Player->Speed() : 0;
}

void SpawnManager::PlaceCar(Car& car, int lane, float laneOffset, float secondsUntilSignal,
                            float secondsUntilLaneChange) {
    if (!GameManager::MultiplayerGame())
        return SpawnCar(&car, lane, laneOffset, secondsUntilSignal, secondsUntilLaneChange);
    // Marks the car as taken between the announcement and the placement. `SpawnObjectAtTimeHelper`
    // releases it just before showing it.
    car.Reserve();
    SpawnObjectAtTime(kCar, car.index, lane, laneOffset, secondsUntilSignal, secondsUntilLaneChange,
                      NetworkTime::Time() + kAnnounceAhead, false);
}

void SpawnManager::PlaceHazard(Hazard* hazard, int lane) {
    // Null takes the direct way even in a match, because `SpawnHazard` ignores it while the lines
    // below dereference it.
    if (!GameManager::MultiplayerGame() || !hazard) return SpawnHazard(hazard, lane);
    hazard->Reserve();
    SpawnObjectAtTime(kHazard, hazard->index, lane, 0, 0, 0, NetworkTime::Time() + kAnnounceAhead, false);
}

void SpawnManager::PlaceRoadblock(Roadblock* roadblock, int lane) {
    if (!GameManager::MultiplayerGame() || !roadblock) return SpawnRoadblock(roadblock, lane);
    roadblock->Reserve();
    SpawnObjectAtTime(kRoadblock, roadblock->index, lane, 0, 0, 0, NetworkTime::Time() + kAnnounceAhead, false);
}

void SpawnManager::SpawnObjectAtTime(int type, int index, int laneNumber, float laneOffset, float secondsUntilSignal,
                                     float secondsUntilLaneChange, float time, bool remote) {
    // A remote placement is not sent on, or the two players would pass it back and forth. The
    // packet names the object by its pool index, so both pools must hold the same objects in the
    // same order.
    if (!remote) {
        MultiplayerManager::i()->SendPacket(Encode(SpawnObjectPacket{.kind = type,
                                                                     .poolIndex = index,
                                                                     .lane = laneNumber,
                                                                     .laneOffset = laneOffset,
                                                                     .secondsUntilSignal = secondsUntilSignal,
                                                                     .secondsUntilLaneChange = secondsUntilLaneChange,
                                                                     .sharedTime = time}),
                                            true);
    }
    StartRoutine(
        SpawnObjectAtTimeHelper(type, index, laneNumber, laneOffset, secondsUntilSignal, secondsUntilLaneChange, time));
}

Routine SpawnManager::SpawnObjectAtTimeHelper(int type, int index, int laneNumber, float laneOffset,
                                              float secondsUntilSignal, float secondsUntilLaneChange, float time) {
    // A time that has already passed skips the loop, and the object is placed at once. Our own
    // placements wait about two seconds, so the limit concerns times that lie unexpectedly far
    // ahead. It counts only while the match is active; otherwise the wait goes on.
    for (float waited = 0; NetworkTime::Time() < time; waited += Time::Delta()) {
        if (waited > kLongestWait && MultiplayerManager::i()->MatchActive()) {
            Log::Info("wait time too long, bailing on spawn: {}", type);
            co_return;
        }
        co_await NextFrame();
    }
    const PoolManager& pools = *PoolManager::i();
    switch (type) {
        case kCar:
            // The index is looked up after the wait, so no pointer into the pool is held across
            // frames. An index that finds nothing is passed over.
            if (Car* car = pools.GetCarWithIndex(index)) {
                car->Unreserve();
                SpawnCar(car, laneNumber, laneOffset, secondsUntilSignal, secondsUntilLaneChange);
            }
            break;
        case kHazard:
            if (Hazard* hazard = pools.GetHazardWithIndex(index)) {
                hazard->Unreserve();
                SpawnHazard(hazard, laneNumber);
            }
            break;
        case kRoadblock:
            if (Roadblock* roadblock = pools.GetRoadblockWithIndex(index)) {
                roadblock->Unreserve();
                SpawnRoadblock(roadblock, laneNumber);
            }
            break;
        default:
            // A match has no power-ups.
            break;
    }
}

void SpawnManager::SpawnTrafficCar(Car& car) {
    // One car in six goes to a shoulder.
    const int lane = GetRandomLane(Random().Int(0, 6) == 0 ? LaneType::Shoulders : LaneType::MainLanes);
    const float offset = Car::LaneOffset();
    // The draws 0 to 79 out of 100 keep the lane, which makes four cars in five. Their signal and
    // lane change are both put off by `kKeepsLane`.
    const bool keepsLane = Random().Int(0, 100) < 80;
    const float signal = keepsLane ? kKeepsLane : Random().Float(0, 5);
    // At most one random draw stands inside the call. C++ does not fix the order in which
    // arguments are evaluated, so two draws there could swap their numbers from one compiler to
    // another.
    PlaceCar(car, lane, offset, signal, keepsLane ? kKeepsLane : Random().Float(0, 1.5f));

    const PowerUpManager& powerUps = *PowerUpManager::i();
    // Power-ups have no routine of their own: whether one is due is asked after each traffic car,
    // so none appears in a turn that found no car.
    if (powerUps.SecondsUntilNextPU() < 0 && GameManager::ModeUsesPowerUps() && !GameManager::MultiplayerGame()) {
        const float x = RandomPowerUpPosition();
        SpawnPowerUp(powerUps.GetPowerUp(PowerUpManager::GetRandomType()), x);
    }
}

Routine SpawnManager::SpawnCarHelper(float delay) {
    co_await WaitForMatch();
    co_await Seconds(delay);
    const float startTime = Time::Real();
    while (true) {
        // With no car free the turn places nothing, but the pause below still follows, so the loop
        // gives up control in every round.
        if (Car* car = PoolManager::i()->GetRandomAvailableCar(false, -1)) SpawnTrafficCar(*car);
        co_await WaitForClearance();
        // A factor of 0.04 makes one pass over the curve last 25 seconds: after 30 seconds 1.2
        // wraps round to 0.2.
        const float lull = trafficSpawnDensityCurve.Evaluate(Repeat((Time::Real() - startTime) * 0.04f, 1));
        // In a match a speed of 140 lies halfway between 110 and 170 and gives a gap of 1.725
        // seconds.
        const float gap = GameManager::MultiplayerGame() ? Lerp(3, 0.45f, InverseLerp(110, 170, PacingSpeed()))
                                                         : ByDifficulty(1.8f, 0.33f);
        // Where the curve is 0, a gap of 1.8 seconds shrinks to 1.35 before `Pause` varies it.
        co_await Pause(gap * Lerp(0.75f, 1, lull));
    }
}

Routine SpawnManager::SpawnHazardHelper(float delay) {
    co_await WaitForMatch();
    co_await Seconds(delay);
    // The first round always tries to place a hazard; each later one does so half the time, and
    // otherwise only waits.
    for (bool tries = true;; tries = Random().Int(0, 2) == 0) {
        if (tries) {
            Hazard* hazard = PoolManager::i()->GetRandomAvailableHazard();
            PlaceHazard(hazard, GetRandomLane(LaneType::Shoulders));
        }
        co_await WaitForClearance();
        co_await Pause(GameManager::MultiplayerGame() ? Lerp(2, 0.65f, InverseLerp(85, 160, PacingSpeed()))
                                                      : ByDifficulty(1.8f, 0.65f));
    }
}

Routine SpawnManager::SpawnPoliceHelper(float delay) {
    co_await WaitForMatch();
    // Police start three seconds after the ordinary traffic.
    co_await Seconds(delay + 3);
    while (true) {
        if (Car* car = PoolManager::i()->GetRandomAvailableCar(true, -1)) {
            const int lane = GetRandomLane(LaneType::MainLanes);
            // Declarators are evaluated from left to right, so the offset is drawn before the
            // signal.
            const float offset = Car::LaneOffset(), signal = Random().Float(0, 8);
            PlaceCar(*car, lane, offset, signal, Random().Float(0, 0.6f));
        }
        co_await WaitForClearance();
        co_await Pause(ByDifficulty(1.8f, 0.4f));
    }
}

Routine SpawnManager::SpawnRoadblockHelper(float delay) {
    co_await WaitForMatch();
    co_await Seconds(delay + 10);
    while (true) {
        const float speed = PacingSpeed();
        spawningRoadblock = true;
        // The other routines place nothing new meanwhile, and the rider uses up the traffic
        // already ahead. A slow rider needs longer for that: 8 seconds at 85, 4.75 at 142.5 and
        // 1.5 at 200.
        co_await Seconds(Lerp(8, 1.5f, InverseLerp(85, 200, speed)));
        spawningRoadblock = false;
        Roadblock* roadblock = PoolManager::i()->GetRandomAvailableRoadblock();
        PlaceRoadblock(roadblock, GetRandomLane(LaneType::Shoulders));
        // This pause runs before the next thinning out begins, so roadblocks are further apart
        // than it alone.
        co_await Pause(ByDifficulty(30, 20));
    }
}

}  // namespace velo
