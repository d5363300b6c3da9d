#pragma once

#include "engine/scene/Scene.h"

namespace velo {

class Camera;

struct CameraRig {
    Camera& camera;
    Object& views;  ///< A scene may add views of its own under it.
};

/// The `GameCamera` with its shake, sway, masks, vignettes and flash, and the views of a run and of the title.
CameraRig AddCameraRig(Scene& scene);

}  // namespace velo
