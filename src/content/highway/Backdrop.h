#pragma once

#include "content/highway/HighwayPlan.h"

// The pieces of a horizon. A backdrop stands beyond the fog and is drawn unlit, so sun and haze are painted on.
namespace velo {

/// Moves a piece `distance` out, at a bearing in degrees from straight ahead.
Shape OnHorizon(Shape piece, float bearing, float distance);

/// Paints the sun on, veils the whole by `veil`, and fades it into the fog below `clearAbove`.
Shape Hazed(Shape land, const HighwayPlan& plan, float veil, float clearAbove);

/// A rough peak of radius 1 and height 1.
Shape Peak(uint32_t seed);
/// A ring of `count` pieces, each from `make` and then scaled by a size between the two given.
Shape Range(int count, float distance, Vec3 smallest, Vec3 largest, const std::function<Shape(uint32_t)>& make);
Shape Clouds(const HighwayPlan& plan, int count, Color lit);

/// The cube map of the sky.
Color SkyColor(const HighwayPlan& plan, Vec3 direction);

}  // namespace velo
