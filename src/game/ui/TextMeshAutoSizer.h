#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

/// Keeps a background that is one unit wide as wide as a text.
class TextMeshAutoSizer : public Script {
public:
    Ref<Renderer> textRenderer;
    float multiplier = 1;

private:
    void OnFrame() override {
        if (!textRenderer) return;
        const Vec3 wanted = WithX(Owner().LocalScale(), textRenderer->WorldBounds().Size().x * multiplier);
        if (wanted != Owner().LocalScale()) Owner().SetLocalScale(wanted);
    }
};

}  // namespace velo
