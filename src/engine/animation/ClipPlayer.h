#pragma once

#include <deque>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PoseMixer.h"

namespace velo {

/// How one clip of a `ClipPlayer` is playing. Any field may be written at any time.
struct ClipState {
    SharedClip clip;
    /// Starts as the clip's own. With `Clamp` the state stops and rewinds once it has shown its end.
    Wrap wrap = Wrap::Clamp;
    bool enabled = false;
    bool additive = false;  ///< Added on top of all the others, whatever its layer.
    int layer = 0;          ///< Higher layers cover lower ones as far as their weights go.
    float weight = 0;
    float speed = 1;
    float time = 0;  ///< Seconds.

    float Length() const { return clip->length; }
    void SetNormalizedTime(float share) { time = share * clip->length; }
};

/// Plays clips by name, with no state machine. While none plays, the objects stay as they are. Unknown names are
/// harmless.
class ClipPlayer final : public Animated {
public:
    /// The state lasts as long as the player.
    ClipState& AddClip(SharedClip clip);
    /// Null for an unknown name.
    ClipState* State(std::string_view name);

    /// At full weight, stopping the others of its layer. One that is already playing goes on from where it is.
    void Play(std::string_view name);
    /// Also rewinds it.
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name);

private:
    void Animate(AnimationPass pass) override;
    void Sample(ClipState& state);

    std::deque<ClipState> states_;
    std::vector<ClipState*> playing_;
    std::vector<AnimationClip::Message> messages_;
    PoseMixer mixer_;
};

}  // namespace velo
