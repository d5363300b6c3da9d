#pragma once

#include "engine/render/Renderer.h"
#include "game/ui/Transition.h"

namespace velo {

/// Fades its object's renderer in game time, then switches it off and gives it its colour back.
class FadeOut : public Transition {
public:
    /// Null for an object without a renderer.
    static FadeOut* FadeOutTransform(Object& trans, float l) {
        return trans.Get<Renderer>() ? Replace<FadeOut>(trans, l) : nullptr;
    }
    static void FadeOutChildren(Object& trans, float length, float offset) {
        Stagger(trans.Children(), length, offset, FadeOutTransform);
    }

private:
    void OnEnable() override {
        mainRenderer_ = GetComponent<Renderer>();
        startColor_ = mainRenderer_->OwnMaterial().MainColor();
    }
    void Apply(float t) override {
        mainRenderer_->OwnMaterial().SetMainColor(startColor_.WithAlpha(startColor_.a * (1 - t)));
    }
    void Finish() override {
        mainRenderer_->SetEnabled(false);
        Apply(0);
    }
    void Interrupt() override { Apply(0); }
    float Elapsed() const override { return Time::Delta(); }

    Ref<Renderer> mainRenderer_;
    Color startColor_;
};

}  // namespace velo
