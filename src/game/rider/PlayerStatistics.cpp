/*
 * Reports the rider's distance, time alive and boost time as progress. Once `loggingStats_` is
 * set, three endless routines run side by side and check `alive_` each frame. Reports ending in
 * `true` carry a step of 1, those ending in `false` the current length of a streak.
 */
#include "game/frame/GameState.h"
#include "game/rider/Player.h"
#include "game/world/PowerUpManager.h"

// Counting begins with the run, rests while the rider is down, and goes on after a respawn.

namespace velo {
namespace {

// 500 units make a mile.
constexpr float kMilesPerUnit = 0.002f;

}  // namespace

Routine Player::StatisticsHelper() {
    while (!loggingStats_) co_await NextFrame();
    StartRoutine(DistanceHelper());
    StartRoutine(AliveTimeHelper());
    StartRoutine(BoostTimeHelper());
}

Routine Player::DistanceHelper() {
    double lastZ = Owner().PrecisePosition().z;
    float sinceReport = 0, sinceScore = 0;
    int lastScore = 0;
    for (bool wasAlive = alive_;; wasAlive = alive_) {
        co_await NextFrame();
        const double z = Owner().PrecisePosition().z;
        // `lastZ` moves on even while the rider is down, so the jump of a respawn is not counted
        // as distance.
        const auto units = static_cast<float>(z - std::exchange(lastZ, z));
        if (!alive_ || !wasAlive) continue;

        const float miles = units * kMilesPerUnit;
        rawDistanceTraveled_ += units;
        distanceTraveled_ += miles;
        sinceReport += miles;
        if (sinceReport >= 1) {
            ReportProgress("DISTANCE_TRAVELED", 1, true);
            sinceReport = 0;
        }

        const int score = GameState::i().PlayerScore;
        // A changed score starts the stretch again at 0.
        sinceScore = std::exchange(lastScore, score) == score ? sinceScore + miles : 0;
        ReportProgress("DISTANCE_NO_SCORE", TruncateToInt(sinceScore), false);
    }
}

Routine Player::AliveTimeHelper() {
    while (true) {
        for (float seconds = 0; seconds < 1;) {
            co_await NextFrame();
            if (alive_) seconds += Time::Delta();
        }
        ReportProgress("ALIVE_TIME", 1, true);
    }
}

Routine Player::BoostTimeHelper() {
    for (int streak = 0;;) {
        for (float seconds = 0; alive_ && isBoosting && seconds < 1; seconds += Time::Delta()) co_await NextFrame();
        const bool boostedOn = alive_ && isBoosting;
        const int multiplier = boostedOn && PowerUpManager::Exists() ? PowerUpManager::i()->CurrentMultiplier() : 1;
        // Each full second of boost adds the multiplier: two seconds at 3 give 6. A break sets it
        // back to 0.
        streak = boostedOn ? streak + multiplier : 0;
        ReportProgress("BOOST_TIME_AT_ONCE", streak, false);
        if (boostedOn) ReportProgress("BOOST_TIME", 1, true);
        co_await NextFrame();
    }
}

}  // namespace velo
