#pragma once

#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Rotation.h"

namespace velo {

/// Blends clips into one pose of an object's tree: `Add` the clips of a layer, `EndLayer`, and so on upwards; `Apply`.
class PoseMixer {
public:
    /// Notes the rest pose of the clip's targets now, rather than when it is first added.
    void Bind(Object& root, const SharedClip& clip) { SlotsOf(root, clip); }
    /// Makes `Apply` put a bone back to how it stands now whenever no clip moves it.
    void Hold(Object& bone);

    /// A layer's weights are scaled down where they add up to more than 1; under 1, the layers below show through.
    void Add(Object& root, const SharedClip& clip, float time, float weight);
    /// A mask that is not empty limits the layer to those objects and what is under them.
    void EndLayer(float weight = 1, bool additive = false, std::span<const Ref<Object>> mask = {});
    /// Writes every channel that was ever bound, and starts the next pose.
    void Apply();

private:
    using Channel = AnimationClip::Channel;

    /// One channel of one object. Values are vectors, or quaternions as x, y, z, w.
    struct Slot {
        Ref<Object> object;
        Channel channel;
        std::string property;
        AnimationClip::Setter set;
        Vec4 rest;
        Vec4 change;  ///< From rest, by the layers that have ended.
        Vec4 sum;     ///< These two are the open layer.
        float weight = 0;
    };
    struct Binding {
        SharedClip clip;
        std::vector<int> slots;  ///< For each track; -1 where the target is missing.
    };

    const std::vector<int>& SlotsOf(Object& root, const SharedClip& clip);
    int SlotFor(Object& object, const AnimationClip::Track& track);

    std::vector<Slot> slots_;
    std::vector<Binding> bindings_;
};

}  // namespace velo
