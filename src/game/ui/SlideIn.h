/*
 * Moves an object from an offset position to the one it had when the component was enabled. The
 * object must therefore stand at its resting place at that moment.
 */
#pragma once

#include "game/frame/Vectorx.h"
#include "game/ui/Transition.h"

namespace velo {

/// Slides its object into place with an overshoot, in game time.
class SlideIn : public Transition {
public:
    Vec3 startOffset = kUp;

    static SlideIn* SlideInTransform(Object& trans, float l, Vec3 off) {
        SlideIn* slide = Replace<SlideIn>(trans, l);
        // Can be set after the component is made, since OnEnable reads only the position.
        if (slide) slide->startOffset = off;
        return slide;
    }
    static void SlideInChildren(Object& trans, float length, Vec3 startOffset, float offset) {
        Stagger(trans.Children(), length, offset, SlideInTransform, startOffset);
    }

private:
    void OnEnable() override { startPosition_ = Owner().LocalPosition(); }
    void Apply(float t) override {
        // For a rest at y = 2 and an offset of 1 up, the slide runs from 3 to 2.
        Owner().SetLocalPosition(Vector3x::Berp(startPosition_ + startOffset, startPosition_, t));
    }
    void Finish() override { Owner().SetLocalPosition(startPosition_); }
    float Elapsed() const override { return Time::Delta(); }

    Vec3 startPosition_;
};

}  // namespace velo
