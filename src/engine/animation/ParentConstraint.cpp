/*
 * Folds the weighted sources one by one into a single pose in the Follow pass, then writes it to
 * the owner.
 */
#include "engine/animation/ParentConstraint.h"

#include "engine/scene/Object.h"

namespace velo {

void ParentConstraint::Animate(AnimationPass pass) {
    if (pass != AnimationPass::Follow) return;
    PreciseVec3 position;
    Quat rotation;
    float total = 0;
    for (const auto& [object, weight, offset, turn] : sources) {
        if (!object || weight <= 0) continue;
        total += weight;
        const PreciseVec3 place = object->PrecisePosition() + PreciseVec3(object->TransformDirection(offset));
        // A running mean, so weights need not add up to 1: weights 1, 1 and 2 mix in at 1, 1/2 and
        // 1/2, which leaves shares of 1/4, 1/4 and 1/2.
        position = glm::mix(position, place, double{weight / total});
        rotation = Slerp(rotation, object->Rotation() * turn, weight / total);
    }
    if (total == 0) return;
    Owner().SetPrecisePosition(position);
    Owner().SetRotation(rotation);
}

}  // namespace velo
