#pragma once

#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/math/Rotation.h"

namespace velo {

/// Gives its object the position and rotation of others, after animation and IK, but not their scale or their
/// activity. With no source it does nothing.
class ParentConstraint final : public Animated {
public:
    struct Source {
        Ref<Object> object;
        float weight = 1;  ///< Relative to the other sources.
        Vec3 offset;       ///< Along the source's axes, in world units.
        Quat turn;
    };

    std::vector<Source> sources;

private:
    void Animate(AnimationPass pass) override;
};

}  // namespace velo
