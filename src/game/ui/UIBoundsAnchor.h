/*
 * Sets one coordinate of its object from a renderer's world bounds at creation, then removes
 * itself.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

enum class AnchorAxis { X = 0, Y = 1 };

/// Places its object part of the way along another renderer, once.
class UIBoundsAnchor : public Script {
public:
    AnchorAxis anchorAxis = AnchorAxis::X;
    Ref<Renderer> anchorRenderer;
    float percentage = 0;

    void Anchor() {
        const Bounds bounds = anchorRenderer->WorldBounds();
        const int axis = static_cast<int>(anchorAxis);
        Vec3 position = Owner().Position();
        // The other two coordinates stay. With bounds from 2 to 6, a percentage of 25 gives 3.
        position[axis] = Lerp(bounds.Min()[axis], bounds.Max()[axis], percentage * 0.01f);
        Owner().SetPosition(position);
    }

private:
    void OnCreate() override {
        Anchor();
        Destroy();
    }
};

}  // namespace velo
