#pragma once

#include "game/ui/Transition.h"

namespace velo {

/// Pops its object up to its own size, with an overshoot.
class BerpIn : public Transition {
public:
    float startScale = 0.01f;  ///< A share of that size.
    bool scaleX = true, scaleY = true, scaleZ = false;

    static BerpIn* BerpInTransform(Object& trans, float l, float s);
    static void BerpInChildren(Object& trans, float length, float startScale, float offset);
    static void ReverseBerpInChildren(Object& trans, float length, float startScale, float offset);

private:
    void OnEnable() override { startScaleVec_ = Owner().LocalScale(); }
    void Apply(float t) override;
    void Finish() override { Owner().SetLocalScale(startScaleVec_); }

    Vec3 startScaleVec_;
};

}  // namespace velo
