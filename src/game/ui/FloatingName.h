#pragma once

#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

/// The name over a rider, which can grow with distance so that it stays readable.
class FloatingName : public Script {
public:
    Ref<TextMesh> textMesh;
    bool adjustSizeBasedOnDistance = false;
    Rangef distanceRange{5, 50};
    Rangef scaleRange{4, 10};

private:
    void OnLateFrame() override {
        const Camera* camera = adjustSizeBasedOnDistance ? Camera::Main() : nullptr;
        if (!camera) return;
        const float distance = Distance(Owner().Position(), camera->Owner().Position());
        textMesh->Owner().SetLocalScale(scaleRange.Lerp(distanceRange.InverseLerp(distance)));
    }
};

}  // namespace velo
