#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

/// Animates a texture by moving it on in steps.
class UVStepper : public Script {
public:
    struct UVScroll {
        bool useRendererMaterial = true;  ///< The object's own copy, in place of `material`.
        MaterialPtr material;
        Vec2 step;
        float delay = 0;  ///< Seconds between steps.
    };

    UVScroll scroller;

private:
    void OnStart() override { StartRoutine(StepHelper()); }

    Routine StepHelper() {
        for (;;) {
            co_await Seconds(scroller.delay);
            Material& material =
                scroller.useRendererMaterial ? GetComponent<Renderer>()->OwnMaterial() : *scroller.material;
            material.offset = glm::fract(material.offset + scroller.step);
        }
    }
};

}  // namespace velo
