#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

/// Keeps its object's renderer in the colour that it was made with, whatever tints the tree that it is in.
class ForceColor : public Script {
public:
    Color col;

private:
    void OnCreate() override {
        renderer_ = GetComponent<Renderer>();
        col = renderer_->OwnMaterial().MainColor();
    }
    void OnLateFrame() override { renderer_->OwnMaterial().SetMainColor(col); }

    Ref<Renderer> renderer_;
};

}  // namespace velo
