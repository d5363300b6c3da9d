#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Colorx.h"
#include "game/frame/Utilityx.h"
#include "game/ui/Transition.h"

namespace velo {

/// Switches its object's renderer on, and takes every renderer at or under it from one colour to another.
class FadeIn : public Transition {
public:
    Color startColor = kClear, baseColor = kClear;

    static FadeIn* FadeInTransform(Object& trans, float l, Color startColor = Colorx::transparentWhite,
                                   Color baseColor = kWhite) {
        FadeIn* fade = Replace<FadeIn>(trans, l);
        if (!fade) return nullptr;
        fade->startColor = startColor;
        fade->baseColor = baseColor;
        return fade;
    }

private:
    void OnEnable() override {
        if (Renderer* renderer = GetComponent<Renderer>()) renderer->SetEnabled(true);
    }
    void Apply(float t) override { Utilityx::SetColor(Owner(), Lerp(startColor, baseColor, t)); }

    Routine Animate() override {
        co_await Transition::Animate();
        Apply(1);
    }
};

}  // namespace velo
