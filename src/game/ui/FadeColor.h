/*
 * Tints one renderer, or staggers the same tint over an object's children: the static starters
 * store both colours on the script, and Apply blends between them through the renderer that
 * OnEnable looked up.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "game/ui/Transition.h"

namespace velo {

/// Takes its object's renderer from one colour to another.
class FadeColor : public Transition {
public:
    Color startColor, endColor;

    /// Null for an object without a renderer.
    static FadeColor* FadeTransform(Object& trans, float l, Color startColor, Color endColor) {
        // The renderer is checked before the transition is put on, because Apply and Finish use
        // `renderer_` without a test of their own.
        FadeColor* fade = trans.Get<Renderer>() ? Replace<FadeColor>(trans, l) : nullptr;
        if (!fade) return nullptr;
        fade->startColor = startColor;
        fade->endColor = endColor;
        return fade;
    }
    static void FadeChildren(Object& trans, float length, Color startColor, Color endColor, float offset) {
        Stagger(trans.Children(), length, offset, FadeTransform, startColor, endColor);
    }

private:
    void OnEnable() override { renderer_ = GetComponent<Renderer>(); }
    void Apply(float t) override { renderer_->OwnMaterial().SetMainColor(Lerp(startColor, endColor, t)); }
    void Finish() override { renderer_->OwnMaterial().SetMainColor(endColor); }

    Ref<Renderer> renderer_;
};

}  // namespace velo
