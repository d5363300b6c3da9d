#include "engine/core/Time.h"

#include "engine/math/Math.h"

namespace velo {
namespace {

/// A longer frame slows the game down instead of making it jump.
constexpr float kLongestFrame = 0.1f;
constexpr float kShortestStep = 1e-4f;
/// A world that keeps up with the clock gives up what a stall longer than this lost, as after the machine slept.
constexpr float kMostOwed = 3;

}  // namespace

Time::State Time::state_;

void Time::BeginFrame(float realSeconds) {
    State& s = state_;
    const float due = realSeconds + (s.keepsUp ? s.owed : 0);
    s.unscaledDelta = std::min(due, kLongestFrame);
    s.owed = s.keepsUp ? std::min(due - s.unscaledDelta, kMostOwed) : 0;
    s.smoothDelta = s.frame == 0 ? s.unscaledDelta : Lerp(s.smoothDelta, s.unscaledDelta, 0.2f);
    s.delta = s.unscaledDelta * s.scale;
    s.time += s.delta;
    s.realTime += realSeconds;
    ++s.frame;
}

bool Time::BeginStep() {
    State& s = state_;
    const float step = std::max(s.step, kShortestStep);
    if (s.steppedTime + step > s.time) return false;
    s.runningStep = step;
    s.steppedTime += step;
    s.inStep = true;
    return true;
}

float Time::StepFraction() {
    return Clamp01(static_cast<float>(state_.time - state_.steppedTime) / std::max(state_.step, kShortestStep));
}

}  // namespace velo
