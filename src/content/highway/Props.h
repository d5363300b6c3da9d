#pragma once

#include "content/highway/Roadside.h"

// What more than one highway has beside it. Each stands on y = 0.
namespace velo {

inline constexpr Color kSteel = Rgb(0xC3CAD2);
inline constexpr Color kDarkSteel = Rgb(0x667180);
inline constexpr Color kConcrete = Rgb(0xD9D4C9);
inline constexpr Color kTimber = Rgb(0x8C5A36);

/// A box that stands on the ground, without the underside that nobody sees.
Shape Block(Vec3 size, Color color);
/// A tapering post without ends.
Shape Pole(float radius, float height, Color color, int sides = 5);
/// About `size` across.
Shape Rock(Vec3 size, Color color, uint32_t seed);
Shape Bush(float radius, Color color, uint32_t seed);
/// Blades that spread from one root: grass, agave, ferns.
Shape Tuft(int blades, float length, float width, float spread, Color root, Color tip);
/// Tiers of branches, each from `under` at its rim to `over` at its top.
Roadside::Prop Conifer(float height, Color under, Color over, uint32_t seed);
/// The same under a load of snow.
Roadside::Prop LadenConifer(float height, Color needles, Color snow, uint32_t seed);
/// Its ridge runs along z.
Shape GabledRoof(Vec3 size, Color color);
/// A dark pane on a wall that faces -z.
Shape Pane(Vec2 size, Vec3 center, Color color = Rgb(0x3D5673));

/// Steel beams on posts, along both edges of the road.
void AddGuardRails(Roadside& side);
/// A deck across the road, with piers and ramps of earth.
Shape RoadBridge(Color deck, Color earth);

}  // namespace velo
