#pragma once

#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/world/PoolManager.h"
#include "game/world/SpawnManager.h"
#include "support/GameFixture.h"

namespace velo {

/// The whole game, in a run.
class RideFixture : public GameFixture {
protected:
    /// Returns as the rider gets control. `run` is the arguments of the driver's `ride`.
    void Ride(std::string_view run = "Arcade 1001") {
        Start("Game");
        Do(fmt::format("skip-onboarding\nride {}\nuntil riding", run));
    }

    /// An arcade run with no traffic, on the centre line at top speed, with the drive-in over.
    void RideAlone() {
        Ride();
        SpawnManager::i()->StopSpawning();
        PoolManager::i()->Clear();
        RunFor(5);
        Rider().SetTransform(WithX(Position(), 0), Euler(0, Player::kStraightAhead, 0));
        RunFor(0.1f);
    }

    /// Makes the run count a target type, towards a goal that is out of reach.
    static void Follow(std::string targetType) {
        auto goal = std::make_shared<ChallengeInfo>();
        goal->targetType = std::move(targetType);
        goal->score = 1'000'000;
        ChallengeManager::i()->SetChallenge(goal);
    }
    static int Progress() { return ChallengeManager::i()->ChallengeScore(); }

    static Player& Rider() { return *GameState::i().Player; }
    static Vec3 Position() { return Rider().Owner().Position(); }
    /// Degrees to the right of straight ahead.
    static float Heading() { return DeltaAngle(Player::kStraightAhead, Rider().Owner().WorldEuler().y); }
};

}  // namespace velo
