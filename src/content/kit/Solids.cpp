/*
 * Makes solids by laying out rings of points and handing them to Loft, which joins neighbouring
 * rings with quads, closes the ends with Cap and turns the result outwards if its volume is
 * negative. The extrusions, Lathe, Tube and Box differ only in how they lay out their rings, and
 * the round solids are profiles given to Lathe. Flat figures use Cap alone, and Terrain adds its
 * triangles directly. Each ring of a loft must match the next point for point, so the code that
 * shapes rings keeps their counts equal.
 */
#include "content/kit/Solids.h"

namespace velo {
namespace {

/// Faces the side from which the ring runs clockwise.
Shape Cap(const Ring& ring) {
    Vec3 area;
    // Adds up to twice the ring's area, pointing along its normal; for a concave ring the surplus
    // triangles cancel.
    for (size_t at = 2; at < ring.size(); ++at) area += Cross(ring[at - 1] - ring[0], ring[at] - ring[0]);
    Shape cap;
    // A ring that has shrunk to a point, such as the tip of a cone, needs no cap.
    if (Length(area) < 1e-9f) return cap;
    const Quat toPlane = Inverse(LookRotation(area / Length(area)));
    Outline flat;
    // Turned so that the normal lies along z, the ring can drop its z and be triangulated in the
    // plane. The triangles then use the original points, so the cap meets the skin exactly.
    for (const Vec3& point : ring) flat.emplace_back(toPlane * (point - ring[0]));
    for (const auto [a, b, c] : Triangulate(flat)) cap.AddTriangle(ring[a], ring[b], ring[c]);
    return cap;
}

/// Negative when the faces look inwards.
float Volume(const Shape& shape, Vec3 nearby) {
    float volume = 0;
    // Each face forms a pyramid with `nearby`. On a closed shape the choice of point does not
    // alter the sum: from a corner of a unit cube, three faces give 0 and three give 1/3.
    for (const Shape::Face& face : shape.Faces()) volume += Dot(face.Center() - nearby, face.Area()) / 3;
    return volume;
}

Shape ExtrudeAlong(const Outline& outline, float depth, float bevel, Ring (*place)(const Outline&, Vec3), Vec3 axis) {
    // The shoulders are where the full outline begins: a depth of 2 with a bevel of 0.25 puts the
    // ends at 1 and the shoulders at 0.75. A bevel beyond half the depth would make the shoulders
    // cross.
    const Vec3 end = axis * (depth / 2), shoulder = axis * (depth / 2 - bevel);
    if (bevel <= 0) return Loft({place(outline, -end), place(outline, end)});
    // Moved in by as much as the shoulder is set back, which slopes the bevel at 45 degrees. Inset
    // keeps the number of points, as Loft requires.
    const Outline face = Inset(outline, bevel);
    return Loft({place(face, -end), place(outline, -shoulder), place(outline, shoulder), place(face, end)});
}

}  // namespace

// Needs at least two rings.
Shape Loft(const std::vector<Ring>& rings, const LoftOptions& options) {
    Shape skin;
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        const Ring &near = rings[ring], &far = rings[ring + 1];
        for (size_t side = 0; side < near.size(); ++side) {
            const size_t next = (side + 1) % near.size();
            const Color color = options.paint ? options.paint(static_cast<int>(ring), static_cast<int>(side)) : kWhite;
            // `at` throws when the next ring has fewer points than this one.
            skin.AddQuad(near[side], near[next], far.at(next), far.at(side), color);
        }
    }
    // Both end rings run the same way, so one cap must be flipped for the two to face apart.
    Shape first = Cap(rings.front()).Flip(), last = Cap(rings.back());
    if (options.paint) {
        first.Paint(options.paint(0, 0));
        // There is one band fewer than there are rings, so the last band is size - 2; each cap
        // takes the colour of the first side in the band beside it.
        last.Paint(options.paint(static_cast<int>(rings.size()) - 2, 0));
    }
    // Volume has a meaning only for a closed shape, so the caps are made and measured even when
    // they are left out of the result.
    const Shape closed = skin + first + last;
    Shape result = options.capped ? closed : skin;
    if (Volume(closed, rings.front().front()) < 0) result.Flip();
    return result;
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    return ExtrudeAlong(outline, depth, bevel, AcrossZ, kForward);
}

Shape ExtrudeSideways(const Outline& profile, float width, float bevel) {
    return ExtrudeAlong(profile, width, bevel, AcrossX, kRight);
}

Shape ExtrudeUp(const Outline& plan, float height, float bevel) {
    // ExtrudeAlong centres the solid on the origin, so half its height brings the base to y = 0.
    return ExtrudeAlong(plan, height, bevel, AcrossY, kUp).Move({0, height / 2, 0});
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, const LoftOptions& options) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        // The cosine of 90 degrees comes out slightly off zero, perhaps negative. Snapping it to 0
        // makes a pole a true point, where AddTriangle drops the empty halves of the quads.
        const float radius = point.x < 1e-5f ? 0 : point.x;
        rings.push_back(AcrossY(Oval(Vec2{2 * radius}, sides), {0, point.y, 0}));
    }
    return Loft(rings, options);
}

Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    std::vector<Ring> rings;
    // The path needs at least two points, and `at` throws otherwise. `radii` must not be empty.
    Quat frame = LookRotation(path.at(1) - path[0]);
    for (size_t at = 0; at < path.size(); ++at) {
        const Vec3 arriving = Normalized(path[at] - path[at > 0 ? at - 1 : 0]);
        // The sum of both unit directions halves the bend, so at a right-angled turn the ring
        // stands at 45 degrees to each part.
        const Vec3 leaving = Normalized(path[std::min(at + 1, path.size() - 1)] - path[at]);
        // Each ring is turned as little as it can be from the last, so the pipe does not twist.
        frame = FromToRotation(frame * kForward, arriving + leaving) * frame;
        Ring& ring = rings.emplace_back();
        // The last radius serves all points beyond the list: 0.2 and 0.1 over four points give
        // 0.2, 0.1, 0.1, 0.1.
        for (const Vec2& point : Oval(Vec2{2 * radii[std::min(at, radii.size() - 1)]}, sides)) {
            ring.push_back(path[at] + frame * Vec3{point, 0});
        }
    }
    return Loft(rings);
}

std::vector<Vec3> Curved(const std::vector<Vec3>& points, int steps) {
    // Half the way from the point before to the point after; at an end, the point itself stands in
    // for the missing neighbour.
    const auto slope = [&](size_t at) {
        return (points[std::min(at + 1, points.size() - 1)] - points[at > 0 ? at - 1 : 0]) / 2.f;
    };
    std::vector<Vec3> path{points.front()};
    for (size_t at = 0; at + 1 < points.size(); ++at) {
        // Starts at 1 because the previous piece has already added its end. Four points in three
        // steps give ten.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const Vec3 along = Lerp(points[at], points[at + 1], SmoothStep(0, 1, t));
            // The added term is 0 at t = 0 and t = 1, so the path passes through the given points.
            // For 0, 1, 3 on a line, the middle of the first piece is 0.5 - 0.125 = 0.375.
            path.push_back(along + (slope(at) * (1 - t) - slope(at + 1) * t) * t * (1 - t));
        }
    }
    return path;
}

Shape Box(Vec3 size, float bevel) {
    if (bevel <= 0) return Extrude(Rectangle({size.x, size.y}), size.z);
    const Outline waist = Rectangle({size.x, size.y}, bevel);
    // The end faces keep eight corners, in pairs that coincide.
    Outline face;
    // Each corner is doubled to match the two points that the chamfer makes of it. Both rectangles
    // start at the same corner and run the same way, so the pairs line up and each bevelled corner
    // ends in a triangle.
    for (const Vec2& corner : Rectangle(Vec2{size.x, size.y} - 2 * bevel)) face.insert(face.end(), 2, corner);
    const Vec3 end = kForward * (size.z / 2), shoulder = kForward * (size.z / 2 - bevel);
    return Loft({AcrossZ(face, -end), AcrossZ(waist, -shoulder), AcrossZ(waist, shoulder), AcrossZ(face, end)});
}

Shape BoxBetween(Vec3 a, Vec3 b, float bevel) { return Box(glm::abs(b - a), bevel).Move((a + b) / 2.f); }

Shape Cylinder(float radius, float height, int sides, float bevel) {
    const float top = height / 2;
    if (bevel <= 0) return Lathe({{radius, -top}, {radius, top}}, sides);
    // From bottom to top: radius 1, height 2 and bevel 0.1 give (0.9, -1), (1, -0.9), (1, 0.9),
    // (0.9, 1).
    return Lathe({{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}}, sides);
}

Shape Cone(float radius, float height, int sides) { return Lathe({{radius, -height / 2}, {0, height / 2}}, sides); }

// Half a circle from the lower pole to the upper; six `rings` make seven cross-sections, 30
// degrees apart.
Shape Sphere(float radius, int sides, int rings) { return Lathe(Arc({}, radius, -90, 90, rings), sides); }

Shape Capsule(float radius, float height, int sides) {
    // The centre of the upper round end: radius 1 and height 3 put it at 0.5. A height below twice
    // the radius gives a plain sphere.
    const Vec2 upper{0, std::max(height / 2 - radius, 0.f)};
    return Lathe(Joined({Arc(-upper, radius, -90, 0, 3), Arc(upper, radius, 0, 90, 3)}), sides);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    // The profile is a full circle whose last ring falls on its first, so the skin closes itself
    // and needs no caps.
    return Lathe(Arc({radius, 0}, thickness / 2, 0, 360, tubeSides), sides, {.capped = false});
}

Shape Plate(const Outline& outline) {
    Shape plate = Cap(AcrossZ(outline, {}));
    // An outline of positive area makes Cap face +z, so it is turned round to face -z.
    if (SignedArea(outline) > 0) plate.Flip();
    return plate;
}

Shape Panel(Vec2 size) {
    // Runs from 0 at the left and lower edges to 1 at the right and upper ones.
    return Plate(Rectangle(size)).MapTexture([size](Vec3 point) { return Vec2{point} / size + 0.5f; });
}

Shape Floor(Vec2 size) { return Panel(size).TurnX(90); }

Shape Terrain(const std::vector<float>& xs, const std::vector<float>& zs, const std::function<float(Vec2)>& heightAt) {
    const auto point = [&](size_t column, size_t row) {
        return Vec3{xs[column], heightAt({xs[column], zs[row]}), zs[row]};
    };
    Shape ground;
    for (size_t row = 0; row + 1 < zs.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            // In this order the triangles face up as long as both lists rise. Neighbouring squares
            // ask for the same points again, so `heightAt` must answer alike each time or cracks
            // open.
            const Vec3 corners[] = {point(column, row), point(column, row + 1), point(column + 1, row + 1),
                                    point(column + 1, row)};
            // The diagonals alternate, or the slopes look combed.
            const auto corner = [&, first = (row + column) % 2](size_t at) { return corners[(first + at) % 4]; };
            ground.AddTriangle(corner(0), corner(1), corner(2));
            ground.AddTriangle(corner(0), corner(2), corner(3));
        }
    }
    return ground;
}

std::vector<float> Steps(float from, float to, int count) {
    std::vector<float> values;
    // 0 to 10 in 5 steps gives six values: 0, 2, 4, 6, 8, 10. `count` must be at least 1, as it
    // divides.
    for (int step = 0; step <= count; ++step) values.push_back(Lerp(from, to, static_cast<float>(step) / count));
    return values;
}

}  // namespace velo
