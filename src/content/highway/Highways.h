#pragma once

#include "engine/math/Vector.h"

namespace velo {

class Scene;
struct HighwayPlan;

/// The four highways and their skies.
void RegisterHighways();

/// What a scene needs to show a highway: its manager, the sun and sky, the backdrops and the weather. The last two
/// follow the scene's `GameCamera`.
void AddHighwaySetting(Scene& scene);

/// One straight segment from z = 0, with its ground, sky and light, for a scene whose camera stands still at `viewer`.
void AddStillHighway(Scene& scene, const HighwayPlan& plan, Vec3 viewer);

}  // namespace velo
