#pragma once

#include <string>

#include "content/kit/Shape.h"
#include "engine/render/MeshRenderer.h"

namespace velo {

inline constexpr Color kAmber = Rgb(0xFFA514);

/// A soft disc of light that faces -z.
Shape Halo(Vec2 size, Color color);
/// A lamp as it looks when lit: the lens, burning nearly white, within a halo at each of `centers`.
Shape LitLamp(Shape lens, Color color, Vec2 haloSize, const std::vector<Vec3>& centers);

/// Draws halos and lit lamps on a new child.
MeshRenderer& AddLamp(Object& parent, std::string name, MeshPtr mesh, Vec3 position = {});

/// A dark patch on the ground, for where the sun's shadows do not reach.
MeshRenderer& AddBlobShadow(Object& parent, Vec2 size);

/// Makes every material of `root` ready to be drawn see-through, as traffic is with a camera or a rider in it.
void LetFade(Object& root);

}  // namespace velo
