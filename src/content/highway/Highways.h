#pragma once

namespace velo {

class Scene;

/// The four highways and their skies.
void RegisterHighways();

/// What a scene needs to show a highway: its manager, the sun and sky, the backdrops and the weather. The last two
/// follow the scene's `GameCamera`.
void AddHighwaySetting(Scene& scene);

}  // namespace velo
