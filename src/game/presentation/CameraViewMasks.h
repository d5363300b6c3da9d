#pragma once

#include "engine/render/Camera.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// The layers that the main camera shows on each screen.
class CameraViewMasks : public SingletonScript<CameraViewMasks> {
public:
    LayerMask defaultMask = kAllLayers;
    LayerMask worldMapMask = kAllLayers;
    LayerMask titleMask = kAllLayers;
    LayerMask storePhotoModeMask = kAllLayers;
    Ref<Camera> mainCamera;

    void SetMask(LayerMask mask) { mainCamera->cullingMask = mask; }
};

}  // namespace velo
