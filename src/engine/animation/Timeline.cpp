/*
 * Runs a clock, wraps it to the timeline's length and gives every track the same time; animation
 * tracks then blend their clips by weight over the rest pose.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace velo {

float TimeSpan::WeightAt(float time) const {
    const float since = time - start, left = start + length - time;
    if (since < 0 || left < 0) return 0;
    // A fade of 0 is skipped, as it cannot be divided by. With a start of 2 and a fade in of 1,
    // time 2.5 gives half weight.
    return (fadeIn > 0 ? SmoothStep(0, 1, since / fadeIn) : 1) * (fadeOut > 0 ? SmoothStep(0, 1, left / fadeOut) : 1);
}

AnimationTrack::AnimationTrack(Object& target) : target_(target) {}

void AnimationTrack::Mix(std::span<const Clip> clips) {
    if (!target_) return;
    for (const Clip& clip : clips) {
        mixer_.Add(*target_, clip.data, Wrapped(clip.time, clip.data->length, clip.data->wrap), clip.weight);
    }
    mixer_.EndLayer();
    mixer_.Apply();
}

void TimelinePlayer::OnStart() {
    if (playOnStart) Play();
}

void TimelinePlayer::Play() {
    playing_ = true;
    time_ = 0;
    Evaluate();
}

void TimelinePlayer::Stop() {
    // The flag falls before the event is raised, so a handler can call `Play` or `Stop` again.
    if (std::exchange(playing_, false)) stoppedEvent.Raise();
}

float TimelinePlayer::Length() const {
    float length = 0;
    for (const auto& track : tracks_) length = std::max(length, track->End());
    return length;
}

void TimelinePlayer::Evaluate() {
    const float time = Wrapped(time_, Length(), wrap);
    for (const auto& track : tracks_) track->Evaluate(time);
}

void TimelinePlayer::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Pose || !playing_) return;
    time_ += Time::Delta();
    // Comes before the test for the end, so the final pose is shown before the event.
    Evaluate();
    if (wrap == Wrap::Clamp && time_ >= Length()) Stop();
}

}  // namespace velo
