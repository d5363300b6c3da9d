#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"

namespace velo {

class Object;

/// Motion written in code, as a few key poses or track by track:
///
///     auto nod = std::make_shared<AnimationClip>("nod", 1.f, Wrap::Loop);
///     nod->Pose(0, {{"Head", {0, 0, 0}}}).Pose(0.5f, {{"Head", {25, 0, 0}}, {"Spine", {5, 0, 0}}});
///
/// Every value is a *change from the rest pose*, which is how the target stood before it was first animated. So one
/// clip fits riders of any build, and any clip can be played additively. A target is a name anywhere under the animated
/// object, a path such as "Fork/Wheel", or "" for the object itself. A target that is not there is skipped.
class AnimationClip {
public:
    enum class Channel { Position, Rotation, Scale, Float };
    using Setter = std::function<void(Object& target, float value)>;

    struct Track {
        std::string target;
        Channel channel;
        Curve3 curve;  ///< A float is in x.
        std::string property;
        Setter set;
    };
    struct Message {
        float time;
        std::string name;
        std::any argument;
    };
    struct BonePose {
        std::string target;
        Vec3 degrees;
        std::optional<Vec3> offset;
    };

    AnimationClip(std::string name, float length, Wrap wrap = Wrap::Clamp)
        : name(std::move(name)), length(length), wrap(wrap) {}

    /// Keys the listed targets at one time. Each holds its first and last key; in a looping clip it returns from the
    /// last to its key at time 0 instead.
    AnimationClip& Pose(float time, const std::vector<BonePose>& bones);
    /// In the parent's space.
    AnimationClip& Position(std::string target, Curve3 offset);
    /// About the target's own axes, as `Euler` takes them.
    AnimationClip& Rotation(std::string target, Curve3 degrees);
    AnimationClip& Scale(std::string target, Curve3 factor);
    /// Any other number, such as a field of view; it rests at 0. Tracks with the same `property` blend.
    AnimationClip& Float(std::string target, std::string property, const Curve& curve, Setter set);
    /// Sends a message to the animated object whenever playing passes `time`. Nothing need answer it.
    AnimationClip& Send(float time, std::string message, std::any argument = {});

    const std::vector<Track>& Tracks() const { return tracks_; }
    /// Appends the messages from `from` up to but not including `to`, which run on past the length as a clip loops.
    void CollectMessages(float from, float to, bool looping, std::vector<Message>& due) const;

    const std::string name;
    const float length;  ///< Seconds.
    const Wrap wrap;

private:
    Track& TrackFor(std::string target, Channel channel);
    void AddPoseKey(const std::string& target, Channel channel, float time, Vec3 value);

    std::vector<Track> tracks_;
    std::vector<Message> messages_;
};

/// A clip is not changed once it has been played.
using SharedClip = std::shared_ptr<const AnimationClip>;

/// Sends the messages to the object and empties the list.
void SendClipMessages(std::vector<AnimationClip::Message>& due, Object& object);

}  // namespace velo
