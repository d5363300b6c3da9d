/*
 * Moves an object steadily from where it stood on enabling towards an offset, then restores it.
 */
#pragma once

#include "game/ui/Transition.h"

namespace velo {

/// Slides its object away, and then puts it back: the caller hides it.
class SlideOut : public Transition {
public:
    Vec3 endOffset = kUp;

    static SlideOut* SlideOutTransform(Object& trans, float l, Vec3 off) {
        SlideOut* slide = Replace<SlideOut>(trans, l);
        if (slide) slide->endOffset = off;
        return slide;
    }
    static void SlideOutChildren(Object& trans, float length, Vec3 endOffset, float offset) {
        Stagger(trans.Children(), length, offset, SlideOutTransform, endOffset);
    }

private:
    void OnEnable() override { startPosition_ = Owner().LocalPosition(); }
    // With a rest at y = 2 and an offset of 1 up, t = 0.5 gives 2.5.
    void Apply(float t) override { Owner().SetLocalPosition(startPosition_ + endOffset * t); }
    // Without this, the next slide would take the displaced position as its start.
    void Finish() override { Owner().SetLocalPosition(startPosition_); }

    Vec3 startPosition_;
};

}  // namespace velo
