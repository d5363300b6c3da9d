#pragma once

namespace velo {

class Scene;

/// An orthographic main camera that sees `halfHeight` above and below the origin, and behind the origin a dusk-coloured
/// ground with streaks that rush to the right.
void AddSplashBackdrop(Scene& scene, float halfHeight);

}  // namespace velo
