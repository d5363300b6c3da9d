/*
 * Stages the openings of a run as pairs of routines that go on side by side: one moves the riders,
 * the other drives the camera. Play hands back the camera's routine, so a caller that waits for it
 * does not wait for the riders' one. The two share no state but the GameCamera singleton, whose
 * player and view they set.
 */
#include "game/presentation/StartGamePlayable.h"

#include "engine/math/Random.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/world/Car.h"
#include "game/world/PoolManager.h"
#include "game/world/SpawnManager.h"

namespace velo {
namespace {

// Lines up three cars, each beyond the one before by that car's length and a random gap. If the
// first is 5 long and the gap is 25, the second stands at 30.
void PlaceOpeningTraffic() {
    constexpr float kKeepsLane = 100;  // Seconds.
    SpawnManager& spawner = *SpawnManager::i();
    float ahead = 0;
    for (const int lane : {2, 1, 1}) {
        const float laneOffset = Car::LaneOffset();
        Car* car = PoolManager::i()->GetRandomAvailableCar(false, -1);
        // With the pool exhausted, the opening goes on with the cars placed so far.
        if (!car) return;
        if (spawner.IsSpawning()) {
            spawner.SpawnCar(car, lane, laneOffset, kKeepsLane, kKeepsLane, ahead);
        } else {
            spawner.ShowCarAhead(car, lane, laneOffset, kKeepsLane, kKeepsLane, ahead);
        }
        ahead += car->length + Random().Float(20, 35);
    }
}

// Set the view before awaiting this: if nothing is animating yet, it ends at once.
Routine WaitForSweep() {
    while (GameCamera::i()->IsAnimating()) co_await NextFrame();
}

}  // namespace

RoutineHandle StartGamePlayable::Play(Player& motorcycle, bool /*firstRun*/) {
    StartRoutine(RiderHelper(motorcycle));
    return StartRoutine("PlayableHelper", PlayableHelper());
}

Routine StartGamePlayable::PlayableHelper() {
    GameCamera::i()->SetView(CameraViewType::IntroAnimatedFull);
    PlaceOpeningTraffic();
    co_await WaitForSweep();
}

Routine StartGamePlayable::RiderHelper(Ref<Player> motorcycle) {
    motorcycle->Owner().Move({-0.2f, 0, 0});
    co_await Seconds(0.5f);
    // The rider may have gone during the wait, so the reference is tested again.
    if (motorcycle) motorcycle->AnimateDriveIn2();
}

RoutineHandle StartGameVSPlayable::Play(Player& motorcycle, Player& opponent) {
    // Started ahead of the camera's routine, because it makes the opponent the camera's player for
    // the first sweep.
    StartRoutine(PlacementHelper(motorcycle, opponent));
    return StartRoutine(CameraHelper(motorcycle, opponent));
}

Routine StartGameVSPlayable::PlacementHelper(Ref<Player> motorcycle, Ref<Player> opponent) {
    GameCamera::i()->SetPlayer(opponent);
    motorcycle->Owner().Move({0.8f, 0, 150});
    opponent->Owner().Move({-2, 0, 0});
    // Without another player's challenge, the rival is the one that the onboarding's challenge names.
    const ChallengeManager& challenges = *ChallengeManager::i();
    if (const auto& match = challenges.CurrentPlayerChallenge()) {
        opponent->ShowName(match->playerName);
    } else if (const auto& challenge = challenges.CurrentChallenge(); challenge && !challenge->opponentName.empty()) {
        opponent->ShowName(challenge->opponentName);
    }
    co_await Seconds(4.1f);
    if (opponent) opponent->Taunt(Player::kRandomTrick);
}

Routine StartGameVSPlayable::CameraHelper(Ref<Player> motorcycle, Ref<Player> opponent) {
    GameCamera::i()->SetView(CameraViewType::IntroAnimatedVS);
    co_await WaitForSweep();
    opponent->HideName();
    // The player is switched before the view, so that the second sweep is about the player's own
    // rider.
    GameCamera::i()->SetPlayer(motorcycle);
    GameCamera::i()->SetView(CameraViewType::IntroAnimated);
    co_await WaitForSweep();
}

}  // namespace velo
