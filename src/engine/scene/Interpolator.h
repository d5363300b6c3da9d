#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace velo {

/// Shows the objects that the last fixed step moved between their last two poses. See `Transform`.
class Interpolator {
public:
    // Room for a crowded road from the start: growing in the middle of a run would take from the heap in a step.
    Interpolator() { moved_.reserve(512); }

    /// Notes where an object was before the running step first moved it.
    void Track(Transform& transform);

    /// Puts everything back on its true pose.
    void BeginStep();
    void EndStep();
    void Blend(float fraction);

private:
    std::vector<Ref<Transform>> moved_;
    bool blended_ = false;
};

}  // namespace velo
