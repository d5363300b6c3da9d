#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseMixer.h"

namespace velo {

/// When a clip of a timeline plays, in seconds. Two clips cross-fade where one's fade out lies over the other's fade
/// in.
struct TimeSpan {
    float start = 0;
    float length = 0;
    float fadeIn = 0;
    float fadeOut = 0;

    float WeightAt(float time) const;
};

class TimelineTrack {
public:
    virtual ~TimelineTrack() = default;
    virtual void Evaluate(float time) = 0;
    virtual float End() const = 0;
};

/// A track whose clips each carry a `Data`. A subclass says in `Mix` what they do.
template <class Data>
class ClipTrack : public TimelineTrack {
public:
    struct Clip {
        TimeSpan span;
        Data data;
        float weight = 0;  ///< These two are as of the frame that is being mixed.
        float time = 0;    ///< Since the clip's start.
    };

    void AddClip(TimeSpan span, Data data) { clips_.push_back({span, std::move(data)}); }

    float End() const final {
        float end = 0;
        for (const Clip& clip : clips_) end = std::max(end, clip.span.start + clip.span.length);
        return end;
    }

    void Evaluate(float time) final {
        for (Clip& clip : clips_) {
            clip.weight = clip.span.WeightAt(time);
            clip.time = time - clip.span.start;
        }
        Mix(clips_);
    }

private:
    /// Called in each frame with all the clips; those that are not playing weigh 0.
    virtual void Mix(std::span<const Clip> clips) = 0;

    std::vector<Clip> clips_;
};

/// Plays animation clips on an object, without their messages. Between clips the object is in its rest pose.
class AnimationTrack final : public ClipTrack<SharedClip> {
public:
    explicit AnimationTrack(Object& target);

private:
    void Mix(std::span<const Clip> clips) override;

    Ref<Object> target_;
    PoseMixer mixer_;
};

/// Plays tracks side by side in scaled time: a cut scene.
class TimelinePlayer final : public Animated {
public:
    bool playOnStart = false;
    /// With `Clamp` it stops at the end of its last clip.
    Wrap wrap = Wrap::Clamp;
    /// At its end, or on `Stop` while playing.
    Event<> stoppedEvent;

    template <class Track, class... Args>
    Track& AddTrack(Args&&... args) {
        return static_cast<Track&>(*tracks_.emplace_back(std::make_unique<Track>(std::forward<Args>(args)...)));
    }

    /// From the beginning, which it shows at once.
    void Play();
    /// Leaves everything as it stands.
    void Stop();
    bool Playing() const { return playing_; }
    float Length() const;

private:
    void OnStart() override;
    void Animate(AnimationPass pass) override;
    void Evaluate();

    std::vector<std::unique_ptr<TimelineTrack>> tracks_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace velo
