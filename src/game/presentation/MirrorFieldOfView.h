#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/frame/Script.h"

namespace velo {

/// Keeps the camera on its object as wide as the main one.
class MirrorFieldOfView : public Script {
private:
    int Order() const override { return kAfterMovement; }

    void OnCreate() override {
        connectedCamera_ = GetComponent<Camera>();
        mainCamera_ = Camera::Main();
    }

    void OnLateFrame() override { connectedCamera_->fieldOfView = mainCamera_->fieldOfView; }

    Ref<Camera> connectedCamera_, mainCamera_;
};

}  // namespace velo
