#pragma once

#include <functional>
#include <vector>

#include "content/kit/Outline.h"
#include "content/kit/Shape.h"

// The solids that models are made of. They are white, centred on the origin unless they are given their place, and face
// outwards whichever way their outlines run.
namespace velo {

struct LoftOptions {
    bool capped = true;
    /// The colour of the face that joins points `side` and `side + 1` of rings `ring` and `ring + 1`.
    std::function<Color(int ring, int side)> paint;
};

/// A skin over cross-sections that all have the same number of points: car bodies, fuel tanks, limbs.
Shape Loft(const std::vector<Ring>& rings, const LoftOptions& options = {});

/// An outline in x and y, given depth along z.
Shape Extrude(const Outline& outline, float depth, float bevel = 0);
/// A side view in z and y, given width along x.
Shape ExtrudeSideways(const Outline& profile, float width, float bevel = 0);
/// A plan in x and z, given height from y = 0 upwards.
Shape ExtrudeUp(const Outline& plan, float height, float bevel = 0);

/// A line of (radius, y) points turned about the y axis. Its ends are closed unless it is told otherwise.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12, const LoftOptions& options = {});

/// A round pipe along a path, with one radius for each point or one for all: frames, exhausts, branches.
Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides = 6);
inline Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6) { return Tube({from, to}, {radius}, sides); }
/// A smooth path through the points, with `steps` pieces between each two.
std::vector<Vec3> Curved(const std::vector<Vec3>& points, int steps = 3);

Shape Box(Vec3 size, float bevel = 0);
/// Between two opposite corners.
Shape BoxBetween(Vec3 a, Vec3 b, float bevel = 0);
// These stand along y.
Shape Cylinder(float radius, float height, int sides = 12, float bevel = 0);
Shape Cone(float radius, float height, int sides = 8);
Shape Sphere(float radius, int sides = 10, int rings = 6);
/// `height` includes the round ends.
Shape Capsule(float radius, float height, int sides = 8);
Shape Torus(float radius, float thickness, int sides = 16, int tubeSides = 6);

/// A flat figure in x and y that faces -z, as a sign does to the approaching rider.
Shape Plate(const Outline& outline);
/// The same for a rectangle, with a whole texture on it.
Shape Panel(Vec2 size);
/// A rectangle in x and z that faces up.
Shape Floor(Vec2 size);
/// Ground over a grid of the given, rising x and z values.
Shape Terrain(const std::vector<float>& xs, const std::vector<float>& zs, const std::function<float(Vec2)>& heightAt);
/// `count` equal steps from one value to another, both ends included.
std::vector<float> Steps(float from, float to, int count);

}  // namespace velo
