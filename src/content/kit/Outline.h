#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector.h"

namespace velo {

/// A closed figure in a plane. It may be concave and may run either way round, but must not cross itself.
using Outline = std::vector<Vec2>;
/// An outline placed in space: one cross-section of a loft.
using Ring = std::vector<Vec3>;

/// An ellipse that grows squarer as `squareness` rises from 0 to 1. It has a flat side at the top when `sides` is a
/// multiple of four.
Outline Oval(Vec2 size, int sides = 12, float squareness = 0);
/// With a `chamfer` it has eight corners.
Outline Rectangle(Vec2 size, float chamfer = 0);
/// Points along a circle, both ends included. Degrees run from +x towards +y.
Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments);
/// The whole of a figure of which the half at x >= 0 is given.
Outline Symmetric(const Outline& half);
/// The pieces one after another.
Outline Joined(const std::vector<Outline>& pieces);
/// Every corner cut off by up to `radius`, in `segments` steps.
Outline Rounded(const Outline& outline, float radius, int segments = 2);
/// Every edge moved inwards.
Outline Inset(const Outline& outline, float distance);

/// The outline standing across the road (its x and y), lying flat (x and z) or seen from the side (z and y).
Ring AcrossZ(const Outline& outline, Vec3 center);
Ring AcrossY(const Outline& outline, Vec3 center);
Ring AcrossX(const Outline& outline, Vec3 center);

/// Positive when it runs from +x towards +y.
float SignedArea(const Outline& outline);
/// Indices of triangles that cover it, each running the same way round as it does.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline);

}  // namespace velo
