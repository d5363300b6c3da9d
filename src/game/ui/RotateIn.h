/*
 * Turns an object, or its children one after another, from an offset back to the local rotation
 * that it had when the script was enabled.
 */
#pragma once

#include "game/ui/Transition.h"

namespace velo {

/// Turns its object into place.
class RotateIn : public Transition {
public:
    Vec3 startOffset{0, 0, 90};  ///< Degrees.

    static RotateIn* RotateInTransform(Object& trans, float l, Vec3 so) {
        RotateIn* rotate = Replace<RotateIn>(trans, l);
        if (rotate) rotate->startOffset = so;
        return rotate;
    }
    static void RotateInChildren(Object& trans, float length, Vec3 startOffset, float offset) {
        Stagger(trans.Children(), length, offset, RotateInTransform, startOffset);
    }

private:
    void OnEnable() override { startRotation_ = Owner().LocalRotation(); }
    void Apply(float t) override {
        // With the default offset the object begins 90 degrees about its own z axis away from
        // rest, is 45 away at t = 0.5 and at rest at t = 1.
        Owner().SetLocalRotation(Slerp(startRotation_ * Euler(startOffset), startRotation_, t));
    }
    void Finish() override { Owner().SetLocalRotation(startRotation_); }

    Quat startRotation_;
};

}  // namespace velo
