#pragma once

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "game/frame/Rangef.h"
#include "game/frame/Script.h"
#include "game/presentation/CameraManager.h"

namespace velo {

/// The name over a rider, which turns to face the camera, so that it never reads mirrored, and can grow with distance
/// so that it stays readable.
class FloatingName : public Script {
public:
    Ref<TextMesh> textMesh;
    bool adjustSizeBasedOnDistance = false;
    Rangef distanceRange{5, 50};
    Rangef scaleRange{4, 10};

private:
    void OnEnable() override {
        Listen(CameraManager::mainCameraUpdatedEvent, [this](Camera& camera) { viewer_ = camera; });
    }

    void OnLateFrame() override {
        // A cut scene may look through a camera of its own.
        const Camera* camera = viewer_ ? viewer_.Get() : Camera::Main();
        if (!camera) return;
        // Turned about the vertical alone, so that it stands upright however high the camera is.
        const Vec3 away = WithY(Owner().Position() - camera->Owner().Position(), 0);
        if (Length(away) > 1e-3f) Owner().SetRotation(LookRotation(away));
        if (!adjustSizeBasedOnDistance) return;
        const float distance = Distance(Owner().Position(), camera->Owner().Position());
        textMesh->Owner().SetLocalScale(scaleRange.Lerp(distanceRange.InverseLerp(distance)));
    }

    Ref<Camera> viewer_;  ///< The one that is looked through, once one has been announced.
};

}  // namespace velo
