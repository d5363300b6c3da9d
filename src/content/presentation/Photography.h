#pragma once

#include "engine/scene/Scene.h"

namespace velo {

class Camera;

/// The `ScreenshotManager` with its caption.
void AddScreenshots(Scene& scene, Camera& sceneCamera);

/// What takes the pictures of a run: of a close call, and the button for the crash.
void AddRunPhotographers(Scene& scene);

}  // namespace velo
