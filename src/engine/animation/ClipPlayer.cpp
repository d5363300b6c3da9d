/*
 * Mixes the enabled states into one pose each frame. `Play` and `Stop` just set fields; the Pose
 * pass reads them afresh, sorts the enabled states, advances and samples each, and applies the
 * mix. Clip messages gather on the way and go out at the end, when handlers can start or stop
 * clips without disturbing the loop.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Time.h"

namespace velo {
namespace {

void Rewind(ClipState& state) {
    state.enabled = false;
    state.time = 0;
}

}  // namespace

ClipState& ClipPlayer::AddClip(SharedClip clip) {
    // Read before the clip is moved from.
    const Wrap wrap = clip->wrap;
    // A deque leaves its elements in place as it grows at the end, so references handed out
    // earlier stay valid.
    return states_.emplace_back(ClipState{std::move(clip), wrap});
}

ClipState* ClipPlayer::State(std::string_view name) {
    const auto found =
        std::ranges::find_if(states_, [name](const ClipState& state) { return state.clip->name == name; });
    return found == states_.end() ? nullptr : &*found;
}

void ClipPlayer::Play(std::string_view name) {
    ClipState* chosen = State(name);
    if (!chosen) return;
    for (ClipState& state : states_) {
        if (&state != chosen && state.layer == chosen->layer) Rewind(state);
    }
    chosen->enabled = true;
    chosen->weight = 1;
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* state = State(name)) Rewind(*state);
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const ClipState* state = State(name);
    return state && state->enabled;
}

void ClipPlayer::Sample(ClipState& state) {
    const float before = state.time;
    // The time is left unwrapped, so that the messages see the whole step even across a loop's
    // end.
    state.time += Time::Delta() * state.speed;
    state.clip->CollectMessages(before, state.time, state.wrap == Wrap::Loop, messages_);
    mixer_.Add(Owner(), state.clip, Wrapped(state.time, state.Length(), state.wrap), state.weight);
    // Rewinds after the sample is added, so the end pose is still shown in this frame.
    if (state.wrap == Wrap::Clamp && (state.time > state.Length() || state.time < 0)) Rewind(state);
}

void ClipPlayer::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Pose) return;
    // Puts additive states after all the others: an additive one in layer 0 follows a plain one in
    // layer 3.
    const auto rank = [](const ClipState* state) { return std::pair(state->additive, state->layer); };
    playing_.clear();
    for (ClipState& state : states_) {
        if (state.enabled) playing_.insert(std::ranges::upper_bound(playing_, rank(&state), {}, rank), &state);
    }
    if (playing_.empty()) return;

    for (size_t index = 0; index < playing_.size(); ++index) {
        ClipState& state = *playing_[index];
        Sample(state);
        const bool lastOfLayer = index + 1 == playing_.size() || rank(playing_[index + 1]) != rank(&state);
        // Plain states of one layer are mixed by weight before it is closed, while each additive
        // state closes a layer of its own.
        if (state.additive || lastOfLayer) mixer_.EndLayer(1, state.additive);
    }
    mixer_.Apply();
    SendClipMessages(messages_, Owner());
}

}  // namespace velo
