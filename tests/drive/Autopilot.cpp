/*
 * Steers the rider by feeding synthetic input to the driver, from a functor that the driver calls
 * before each frame. The functor reads the rider's sideways motion into a `Drift` and passes it to
 * the tilt or the key variant. Both choose a target x at intervals by simulating candidate paths
 * against the obstacles ahead, then turn the distance to that line into steering. The chosen line,
 * the close-call count and the queue of decided keys carry over from frame to frame, so the
 * functor has to run once per frame for its timing to hold.
 */
#include "drive/Autopilot.h"

#include <array>

#include "drive/Driver.h"
#include "engine/input/Input.h"
#include "game/frame/GameSettings.h"
#include "game/frame/GameState.h"
#include "game/rider/CharacterController.h"
#include "game/rider/Player.h"

namespace velo::drive {
namespace {

// At 60 frames a second this makes ten choices of line a second; the steering towards the line is
// still worked out in between when riding by tilt.
constexpr int kFramesBetweenLooks = 6;
constexpr int kReactionFrames = Driver::kFramesPerSecond / 4;
constexpr float kTick = 0.05f;  ///< Seconds between the points of a foreseen path.
constexpr int kTicks = 50;

constexpr float kHalfWidth = 0.35f;
constexpr float kShoulderX = 8;
constexpr float kOutermostLine = 12.5f;
constexpr float kCollisionCost = 1000;
constexpr float kTroubleCost = 60;  ///< Less than any foreseen collision costs.
/// From an obstacle's side to the rider's middle: "Close Call!", "Very Close!" and "Perfect!".
constexpr std::array kScoringGaps{1.7f, 1.12f, 0.82f};

constexpr float kSteeringPerTilt = 1.1f;

/// A player's feel for how a held key leans the bike in, and how it comes back up.
float SteeringAfterFrame(float steering, int key) {
    // Levelling takes 0.1 s from full lean and leaning in takes 0.25 s, so 6 and 15 frames. An
    // opposite key levels the bike first and leans it the other way only from zero.
    const auto target = static_cast<float>(key);
    const bool levelling = key == 0 || target * steering < 0;
    return MoveTowards(steering, levelling ? 0 : target, Driver::kFrame / (levelling ? 0.1f : 0.25f));
}

}  // namespace

void Autopilot::Command(Driver& driver, Arguments& arguments) {
    // The order must match `Mode`, because the index found here is cast to it. "off" is left out
    // on purpose: it passes the check but leaves the pilot empty.
    constexpr std::array kNames{"safe", "close", "crash", "keys"};
    const std::string name = arguments.Word();
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end() && name != "off") Fail("there is no autopilot {}", name);

    // The outgoing pilot may have left a tilt or a held key behind, which would go on steering the
    // bike, so the input is neutralised before another pilot starts.
    if (std::exchange(driver.pilot, nullptr)) {
        driver.Send(AccelerometerEvent{0, 0, 0});
        for (const Key key : {Key::Left, Key::Right, Key::Down}) driver.Send(KeyEvent{key, false});
    }
    if (found != kNames.end()) driver.pilot = Autopilot(driver, static_cast<Mode>(found - kNames.begin()));
}

float Autopilot::Drift::SteeringFor(float line, float eagerness) const {
    // Stopping within the gap allows a speed of up to sqrt(2 * gap * authority). The limit here is
    // sqrt(1.125 * gap * authority) for tilt and sqrt(0.4 * gap * authority) for keys, which
    // leaves authority in reserve.
    const float gap = std::abs(line - x);
    // No faster than it could still stop from.
    const float wanted = Sign(line - x) * std::min(gap * eagerness, std::sqrt(gap * authority * eagerness * 0.25f));
    return Clamp((wanted - velocity) * eagerness * 3 / authority, -1, 1);
}

void Autopilot::Drift::Advance(float steering, float seconds) {
    const float change = steering * authority * seconds;
    // Uses the mean speed of the step, which is exact for constant steering. The position must
    // come first, as it needs the velocity from before the change.
    x += (velocity + change / 2) * seconds;
    velocity += change;
}

void Autopilot::operator()() {
    const GameState& state = GameState::i();
    const Player* rider = state.Player;
    if (!rider) return;
    // Counts frames in which the score rose, not points. The count picks the next scoring gap, and
    // a score that falls back only resets the reference.
    closeCalls_ += std::exchange(lastScore_, state.PlayerScore) < state.PlayerScore;

    const float speed = std::max(rider->Speed(), Player::MinSpeed()) * CharacterController::kUnitsPerSpeed;
    const Drift drift{.x = static_cast<float>(rider->Owner().TruePosition().x),
                      .velocity = -rider->Owner().Forward().x * speed,
                      .authority = Radians(rider->gameSettings->turnMultiplier) * speed};
    mode_ == Mode::Keys ? RideByKeys(*rider, drift) : RideByTilt(*rider, drift);
    ++frames_;
}

void Autopilot::RideByTilt(const Player& rider, const Drift& drift) {
    if (frames_ % kFramesBetweenLooks == 0) ChooseLine(rider, drift, 0);
    driver_->Send(AccelerometerEvent{drift.SteeringFor(line_, Eagerness()) / kSteeringPerTilt, 0, 0});

    // `boxedIn_` is refreshed only when a line is chosen, and never in crash mode, which therefore
    // does not brake. The key is sent only when the decision changes.
    const bool brake = boxedIn_ && rider.IsAlive() && rider.BrakePower() > 15;
    if (std::exchange(braking_, brake) != brake) driver_->Send(KeyEvent{Key::Down, brake});
}

void Autopilot::RideByKeys(const Player& rider, Drift drift) {
    // The first call fills the queue with 15 idle frames. Later calls find 14 entries and repeat
    // the newest, so a decision holds until the next look replaces it.
    decidedKeys_.resize(kReactionFrames, decidedKeys_.empty() ? 0 : decidedKeys_.back());
    if (frames_ % kFramesBetweenLooks == 0) {
        // What is decided now must suit the place to which the earlier decisions will have led.
        float steering = Input::Acceleration().x * kSteeringPerTilt;
        for (const int key : decidedKeys_) {
            steering = SteeringAfterFrame(steering, key);
            drift.Advance(steering, Driver::kFrame);
        }
        // Adds the drift still to come while the bike levels out: a steering of 0.6 takes 0.06 s
        // to reach zero and averages 0.3 on the way.
        drift.Advance(steering / 2, std::abs(steering) * 0.1f);
        ChooseLine(rider, drift, kReactionFrames * Driver::kFrame);
        const float wanted = drift.SteeringFor(line_, Eagerness());
        decidedKeys_.back() = (wanted > 0.12f) - (wanted < -0.12f);
    }
    driver_->Send(KeyEvent{Key::Left, decidedKeys_.front() < 0});
    driver_->Send(KeyEvent{Key::Right, decidedKeys_.front() > 0});
    decidedKeys_.pop_front();
}

void Autopilot::ChooseLine(const Player& rider, const Drift& drift, float lead) {
    const std::vector<Obstacle> ahead = RoadAhead(rider, lead + kTick * (kTicks - 1));
    if (mode_ == Mode::Crash) return AimAtVehicle(ahead, drift);

    const float present = line_;
    float lowest = CostOf({present, present}, ahead, drift, lead) - 0.05f;
    const auto consider = [&](const Plan& plan) {
        const float cost = CostOf(plan, ahead, drift, lead) + 0.01f * std::abs(plan.line - present);
        if (cost >= lowest) return;
        lowest = cost;
        line_ = plan.line;
    };
    if (mode_ == Mode::Close) {
        const float gap = kScoringGaps[static_cast<size_t>(closeCalls_) % kScoringGaps.size()];
        for (const Obstacle& obstacle : ahead) {
            for (const float line : {obstacle.left - gap, obstacle.right + gap}) consider({line, line});
        }
    }
    if (lowest > 0) {
        for (float line = -kOutermostLine; line <= kOutermostLine; line += 0.5f) consider({line, line});
    }
    // Two-leg plans number 26 * 26 * 3 = 2028, so they are tried only when no single line avoids
    // trouble. Only the first leg is kept; the next look plans afresh.
    if (lowest > kTroubleCost) {
        for (float line = -kOutermostLine; line <= kOutermostLine; line += 1) {
            for (float later = -kOutermostLine; later <= kOutermostLine; later += 1) {
                for (const int ticks : {6, 12, 20}) consider({line, later, ticks});
            }
        }
    }
    boxedIn_ = lowest > 3 * kTroubleCost;
}

void Autopilot::AimAtVehicle(const std::vector<Obstacle>& ahead, const Drift& drift) {
    for (const Obstacle& obstacle : ahead) {
        const float middle = (obstacle.left + obstacle.right) / 2;
        // Accelerating for half the time and slowing for the other half covers authority * t² / 4.
        // With an authority of 8 and 2 s to go, that is 8 units, plus 1.5 of tolerance.
        const float reach = 1.5f + drift.authority * obstacle.from * obstacle.from / 4;
        if (obstacle.vehicle && obstacle.from > 0 && std::abs(middle - drift.x) < reach) {
            line_ = middle;
            return;
        }
    }
}

float Autopilot::CostOf(const Plan& plan, const std::vector<Obstacle>& ahead, Drift drift, float lead) const {
    std::array<float, kTicks> path;
    // A shoulder has a way out on one side only.
    float cost = std::max(std::abs(plan.laterLine) - kShoulderX, 0.f) * 2;
    for (int tick = 0; float& x : path) {
        x = drift.x;
        if (std::abs(x) > kOutermostLine + 0.6f) cost += kCollisionCost;
        drift.Advance(drift.SteeringFor(tick++ < plan.ticks ? plan.line : plan.laterLine, Eagerness()), kTick);
    }

    const auto tickAt = [lead](float seconds) {
        // The upper bound of `kTicks - 2` keeps the end of the range below, which adds 2, within
        // the path.
        return std::clamp(FloorToInt((seconds - lead) / kTick), 0, kTicks - 2);
    };
    const float comfort = mode_ == Mode::Close ? 0.7f : 2;
    const float wantedGap = kScoringGaps[static_cast<size_t>(closeCalls_) % kScoringGaps.size()];
    for (const Obstacle& obstacle : ahead) {
        if (obstacle.until < lead) continue;
        const auto [least, most] =
            std::minmax_element(path.begin() + tickAt(obstacle.from), path.begin() + tickAt(obstacle.until) + 2);
        // Negative when the path overlaps the obstacle. For an obstacle from -1 to 1 and a path
        // between 1.8 and 2.3, it is max(-3.3, 0.8) = 0.8.
        const float gap = std::max(obstacle.left - *most, *least - obstacle.right);
        // What is far off can still be avoided by a later change of mind.
        const float urgency = 1 / std::pow(std::max(obstacle.from - lead, 0.f) + 0.3f, 2.f);
        // The depth of the overlap adds to the cost, so that when every line hits something the
        // shallower hit still wins.
        if (gap < kHalfWidth + 0.15f) cost += kCollisionCost * urgency * (1 + (kHalfWidth - gap) * 0.2f);
        if (gap < comfort) cost += 5 * urgency * (comfort - gap);
        if (mode_ == Mode::Close && obstacle.steady && std::abs(gap - wantedGap) < 0.1f) cost -= 1 + urgency;
    }
    return cost;
}

}  // namespace velo::drive
