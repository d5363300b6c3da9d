/*
 * Plays the rider's clips in layers: an additive driving loop, additive tricks, and two lean clips
 * that are posed by hand instead of running. OnCreate fetches the clip player that the other
 * methods work on, so it has to come first. A trick started through Taunt holds the player's trick
 * flag in a routine, while TauntWheelie just plays its clip.
 */
#include "game/rider/MotorcycleAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr const char* kTricks[] = {"whellie", "drive-act-1", "drive-act-2"};
constexpr const char* kLeans[] = {"drive-left", "drive-right"};

}  // namespace

void MotorcycleAnimation::OnCreate() {
    motorcycle_ = GetComponent<Player>();
    animationTarget_ = motorcycle_->mesh->Get<ClipPlayer>();

    ClipState& loop = State("drive-loop");
    // The braces put each field they do not name back to its default, so the clip has to be
    // carried over.
    loop = {.clip = loop.clip, .wrap = Wrap::Loop, .enabled = true, .additive = true, .layer = 10, .weight = 1};
    for (const char* trick : kTricks) {
        State(trick).additive = true;
        State(trick).layer = 5;
    }
    State("drive-act-1").speed = 1.5f;
    for (const char* name : kLeans) {
        ClipState& lean = State(name);
        // At speed 0 the clip does not advance by itself; SetLeanRotation chooses its moment.
        lean = {.clip = lean.clip, .wrap = Wrap::Loop, .enabled = true, .layer = 1, .weight = 0.01f, .speed = 0};
    }
}

void MotorcycleAnimation::OnStart() { animationTarget_->Play("drive-loop"); }

ClipState& MotorcycleAnimation::State(std::string_view clip) const {
    ClipState* state = animationTarget_->State(clip);
    if (!state) throw std::logic_error("The rider's model has no clip " + std::string(clip));
    return *state;
}

void MotorcycleAnimation::SetLeanRotation(float lean) {
    // With a multiplier of 1, a lean of 0.5 gives the right clip weight 0.5 at time 0.2. The left
    // one gets -0.5, which clamps to weight 0.02 at time 0.
    const auto pose = [this](ClipState& state, float amount) {
        state.weight = Clamp(amount, 0.02f, 1);
        state.SetNormalizedTime(Clamp01(0.4f * amount * motorcycle_->turnAnimationMultilpier));
    };
    pose(State("drive-left"), -lean);
    pose(State("drive-right"), lean);
}

// The routine outlives this call, so it takes its own copy of the name and not the caller's view.
void MotorcycleAnimation::Taunt(std::string_view name) { StartRoutine(TrickHelper(std::string(name))); }

void MotorcycleAnimation::TauntNoWheelie() { Taunt(Random().Int(0, 2) == 0 ? "drive-act-2" : "drive-act-1"); }

void MotorcycleAnimation::TauntWheelie() { animationTarget_->Play("whellie"); }

Routine MotorcycleAnimation::TrickHelper(std::string name) {
    const float length = State(name).Length();
    motorcycle_->SetDoingTrick(true);
    animationTarget_->Play(name);
    co_await Seconds(length);
    motorcycle_->SetDoingTrick(false);
    for (const char* trick : kTricks) {
        animationTarget_->Stop(trick);
        State(trick).weight = 0;
    }
}

void MotorcycleAnimation::SetEnabled(bool on) {
    animationTarget_->SetEnabled(on);
    for (const char* lean : kLeans) State(lean).enabled = on;
}

}  // namespace velo
