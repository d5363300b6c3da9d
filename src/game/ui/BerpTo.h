/*
 * Moves an object from the size it has when the transition is enabled to a given target, alone or
 * staggered over its children, forwards or backwards.
 */
#pragma once

#include "game/frame/Vectorx.h"
#include "game/ui/Transition.h"

namespace velo {

/// Takes its object to another size, with an overshoot.
class BerpTo : public Transition {
public:
    Vec3 targetScale;

    static BerpTo* BerpToTransform(Object& trans, float l, Vec3 s) {
        BerpTo* berp = Replace<BerpTo>(trans, l);
        // Replace may give nothing, and the caller then gets null.
        if (berp) berp->targetScale = s;
        return berp;
    }
    static void BerpToChildren(Object& trans, float length, Vec3 target, float offset) {
        Stagger(trans.Children(), length, offset, BerpToTransform, target);
    }
    static void ReverseBerpToChildren(Object& trans, float length, Vec3 target, float offset) {
        Stagger(Reversed(trans.Children()), length, offset, BerpToTransform, target);
    }

private:
    void OnEnable() override { startScaleVec_ = Owner().LocalScale(); }
    void Apply(float t) override { Owner().SetLocalScale(Vector3x::Berp(startScaleVec_, targetScale, t)); }
    // Sets the exact target, whatever size the last Apply left.
    void Finish() override { Owner().SetLocalScale(targetScale); }
    // Leaves the size as it stands, without a jump to the target.
    void Interrupt() override {}

    Vec3 startScaleVec_;
};

}  // namespace velo
