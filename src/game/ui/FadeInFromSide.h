#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Vectorx.h"
#include "game/ui/Transition.h"

namespace velo {

/// Slides its object into place while its renderer goes from clear to white.
class FadeInFromSide : public Transition {
public:
    Vec3 startOffset = kRight;  ///< The local position that it comes from.

    FadeInFromSide() { length = 2; }

private:
    void OnEnable() override {
        startPos_ = Owner().LocalPosition();
        SetAlpha(0);
    }
    void Apply(float t) override {
        Owner().SetLocalPosition(Vector3x::Berp(startOffset, startPos_, t));
        SetAlpha(t);
    }
    void Finish() override { Apply(1); }

    void SetAlpha(float alpha) { GetComponent<Renderer>()->OwnMaterial().SetMainColor(kWhite.WithAlpha(alpha)); }

    Vec3 startPos_;
};

}  // namespace velo
