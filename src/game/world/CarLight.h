#pragma once

#include "engine/render/Camera.h"
#include "game/frame/Rangef.h"
#include "game/frame/Script.h"

namespace velo {

/// The glow of a car's lamp, which grows with its distance from the camera so that it shows from far off.
class CarLight : public Script {
public:
    Rangef xScaleRange{0.6f, 1.2f}, yScaleRange{1, 1.5f};
    Rangef distanceRange{5, 50};

private:
    void OnCreate() override {
        startScale = Owner().LocalScale();
        mainCamera = Camera::Main();
    }

    void OnLateFrame() override {
        if (!mainCamera) return;
        const float t =
            distanceRange.InverseLerp(static_cast<float>(DepthInWorld() - mainCamera->Owner().PrecisePosition().z));
        // Most cars are beyond the range, where the glow keeps its size, and an unchanged scale is no change.
        Owner().SetLocalScale(startScale * Vec3{xScaleRange.Lerp(t), yScaleRange.Lerp(t), 1});
    }

    /// Where the lamp stands along the road, from the car's pose, without working out the whole pose of the lamp.
    double DepthInWorld() const {
        const Object* car = Owner().Parent();
        if (!car) return Owner().PrecisePosition().z;
        return car->PrecisePosition().z + (glm::dmat3(car->Basis()) * PreciseVec3(Owner().LocalPosition())).z;
    }

    Vec3 startScale;
    Ref<Camera> mainCamera;
};

}  // namespace velo
