#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

/// Moves its object's materials to another place in the order of drawing.
class CustomRenderQueue : public Script {
public:
    int queue = kTransparentQueue + 1;

private:
    void OnStart() override {
        Renderer& renderer = *GetComponent<Renderer>();
        for (size_t slot = 0; slot < renderer.SharedMaterials().size(); ++slot) {
            renderer.OwnMaterial(slot).state.queue = queue;
        }
        Destroy();
    }
};

}  // namespace velo
