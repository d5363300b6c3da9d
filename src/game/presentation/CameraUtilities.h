#pragma once

namespace velo::CameraUtilities {

/// Vertical, in degrees: what a run, the title and the menus begin with.
inline constexpr float defaultFOV = 60;

/// How far from the centre line a view may go: beyond the road stand walls, rock and trees.
inline constexpr float kSideLimit = 13;

}  // namespace velo::CameraUtilities
