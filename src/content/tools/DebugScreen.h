#pragma once

namespace velo {

class DebugUI;
class Scene;

/// Hidden, on a canvas of its own over all others.
DebugUI& AddDebugScreen(Scene& scene);

/// The scene "Debug", which holds that screen and a button to open it.
void RegisterDebugScene();

}  // namespace velo
