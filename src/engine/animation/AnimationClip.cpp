/*
 * Gathers keyed curves and timed messages into a clip, and works out which messages fall due as it
 * plays. Pose adds keys to a track, whereas Position, Rotation and Scale replace that track's
 * whole curve, including keys from earlier poses. Messages are kept in order of time; a player
 * collects the due ones into its own list, which SendClipMessages then delivers.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Object.h"

namespace velo {

// Adding another track may move the list's storage, so use the returned reference before calling
// this again.
AnimationClip::Track& AnimationClip::TrackFor(std::string target, Channel channel) {
    for (Track& track : tracks_) {
        if (track.target == target && track.channel == channel) return track;
    }
    return tracks_.emplace_back(Track{std::move(target), channel});
}

void AnimationClip::AddPoseKey(const std::string& target, Channel channel, float time, Vec3 value) {
    Curve3& curve = TrackFor(target, channel).curve;
    curve.AddKey({time, value});
    // A key at time 0 of a looping clip is repeated at the end to close the loop. With a length of
    // 1, keys at 0 and 0.5 gain a third at 1 equal to the first. A curve that already reaches the
    // end gets no second closing key.
    if (wrap != Wrap::Loop || time != 0 || curve.Keys().back().time >= length) return;
    curve.AddKey({length, value});
    curve.wrap = Wrap::Loop;
}

AnimationClip& AnimationClip::Pose(float time, const std::vector<BonePose>& bones) {
    for (const BonePose& bone : bones) {
        AddPoseKey(bone.target, Channel::Rotation, time, bone.degrees);
        if (bone.offset) AddPoseKey(bone.target, Channel::Position, time, *bone.offset);
    }
    return *this;
}

AnimationClip& AnimationClip::Position(std::string target, Curve3 offset) {
    TrackFor(std::move(target), Channel::Position).curve = std::move(offset);
    return *this;
}

AnimationClip& AnimationClip::Rotation(std::string target, Curve3 degrees) {
    TrackFor(std::move(target), Channel::Rotation).curve = std::move(degrees);
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string target, Curve3 factor) {
    TrackFor(std::move(target), Channel::Scale).curve = std::move(factor);
    return *this;
}

AnimationClip& AnimationClip::Float(std::string target, std::string property, const Curve& curve, Setter set) {
    // An absent tangent stays absent instead of turning into a flat one of zero.
    const auto widen = [](std::optional<float> tangent) {
        return tangent ? std::optional(kRight * *tangent) : std::nullopt;
    };
    Curve3 wide;
    wide.wrap = curve.wrap;
    for (const Curve::Key& key : curve.Keys()) {
        wide.AddKey({key.time, kRight * key.value, widen(key.inTangent), widen(key.outTangent)});
    }
    // Adds a new track each time, even for a target and property that already have one.
    tracks_.push_back({std::move(target), Channel::Float, std::move(wide), std::move(property), std::move(set)});
    return *this;
}

AnimationClip& AnimationClip::Send(float time, std::string message, std::any argument) {
    // Inserting after equal times keeps messages of the same moment in the order they were added.
    const auto place = std::ranges::upper_bound(messages_, time, {}, &Message::time);
    messages_.insert(place, {time, std::move(message), std::move(argument)});
    return *this;
}

void AnimationClip::CollectMessages(float from, float to, bool looping, std::vector<Message>& due) const {
    for (const Message& message : messages_) {
        // Finds the first lap on which the message is not before `from`. With a length of 2, a
        // message at 0.5 and a `from` of 4.2, that is two laps, so it falls at 4.5. The length
        // check avoids dividing by zero.
        const float laps = looping && length > 0 ? std::max(0.f, std::ceil((from - message.time) / length)) : 0;
        const float next = message.time + laps * length;
        if (from <= next && next < to) due.push_back(message);
    }
}

void SendClipMessages(std::vector<AnimationClip::Message>& due, Object& object) {
    // The list is emptied before anything is sent, so a message that a handler adds to it waits
    // for the next call and does not disturb this loop.
    for (const auto& message : std::exchange(due, {})) object.SendIfAnswered(message.name, message.argument);
}

}  // namespace velo
