/*
 * Grows an object from a share of its size to the whole, alone or child by child in either order.
 */
#include "game/ui/BerpIn.h"

#include "game/frame/Mathfx.h"

namespace velo {

BerpIn* BerpIn::BerpInTransform(Object& trans, float l, float s) {
    BerpIn* berp = Replace<BerpIn>(trans, l);
    if (berp) berp->startScale = s;
    return berp;
}

void BerpIn::BerpInChildren(Object& trans, float length, float startScale, float offset) {
    Stagger(trans.Children(), length, offset, BerpInTransform, startScale);
}

void BerpIn::ReverseBerpInChildren(Object& trans, float length, float startScale, float offset) {
    Stagger(Reversed(trans.Children()), length, offset, BerpInTransform, startScale);
}

void BerpIn::Apply(float t) {
    const float factor = Mathfx::Berp(startScale, 1, t);
    // An axis that is switched off keeps its size: at a factor of 0.5 the default axes turn (2, 2,
    // 2) into (1, 1, 2).
    Owner().SetLocalScale(startScaleVec_ * Vec3{scaleX ? factor : 1, scaleY ? factor : 1, scaleZ ? factor : 1});
}

}  // namespace velo
