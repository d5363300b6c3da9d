/*
 * Builds and edits closed flat figures held as plain lists of points, places them in space as
 * rings, and cuts them into triangles. Corners are visited cyclically, so the last point joins the
 * first without being repeated. SignedArea tells which way round a figure runs, and Inset and
 * Triangulate multiply by its sign to work either way. Nothing is shared between calls: each
 * function returns a new list.
 */
#include "content/kit/Outline.h"

#include <numeric>

namespace velo {
namespace {

// Twice the signed area of the triangle that `a` and `b` span: (1, 0) and (0, 1) give 1, and
// swapped they give -1.
float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Calls `visit(before, corner, after)` for each corner.
void ForEachCorner(const Outline& outline, auto visit) {
    const size_t count = outline.size();
    // Adding `count` before taking 1 keeps the unsigned index from wrapping: of four points,
    // corner 0 gets point 3 before it.
    for (size_t at = 0; at < count; ++at)
        visit(outline[(at + count - 1) % count], outline[at], outline[(at + 1) % count]);
}

Ring Place(const Outline& outline, Vec3 center, Vec3 xAxis, Vec3 yAxis) {
    Ring ring;
    for (const Vec2& point : outline) ring.push_back(center + xAxis * point.x + yAxis * point.y);
    return ring;
}

}  // namespace

Outline Oval(Vec2 size, int sides, float squareness) {
    // A power below 1 pushes values towards 1, which swells the corners: at full squareness 0.5
    // becomes about 0.93. The sign is taken off first because a negative number has no real
    // fractional power.
    const auto bulge = [power = Lerp(1, 0.1f, squareness)](float v) { return Sign(v) * std::pow(std::abs(v), power); };
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        // The half step sets points on both sides of the y axis, so four sides start at 45
        // degrees. Sine serves as x, so the figure runs from +y towards +x and its signed area is
        // negative.
        const float angle = kTau * (side + 0.5f) / sides;
        outline.push_back(Vec2{bulge(std::sin(angle)), bulge(std::cos(angle))} * size / 2.f);
    }
    return outline;
}

Outline Rectangle(Vec2 size, float chamfer) {
    const Vec2 half = size / 2.f;
    const Outline sharp{{half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}};
    // One segment leaves two points for each corner, in the order of the sharp corners. Box relies
    // on that order.
    return chamfer > 0 ? Rounded(sharp, chamfer, 1) : sharp;
}

Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments) {
    Outline points;
    // Gives `segments` + 1 points, and `segments` must be at least 1 because it divides.
    for (int step = 0; step <= segments; ++step) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / segments));
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

Outline Symmetric(const Outline& half) {
    Outline whole = half;
    for (auto point = half.rbegin(); point != half.rend(); ++point) {
        // A point on the axis is its own reflection and would appear twice: (0, 1), (1, 0), (0,
        // -1) gains only (-1, 0).
        if (point->x != 0) whole.emplace_back(-point->x, point->y);
    }
    return whole;
}

Outline Joined(const std::vector<Outline>& pieces) {
    Outline whole;
    for (const Outline& piece : pieces) whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

Outline Rounded(const Outline& outline, float radius, int segments) {
    Outline rounded;
    ForEachCorner(outline, [&](Vec2 before, Vec2 corner, Vec2 after) {
        const auto towards = [&](Vec2 other) {
            // The limit keeps the cuts at both ends of an edge from passing each other: an edge of
            // length 1 with a radius of 2 is cut at 0.49 from each end.
            return Lerp(corner, other, std::min(radius / Distance(corner, other), 0.49f));
        };
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / segments;
            // A quadratic curve that starts and ends on the two edges and is drawn towards the
            // corner, which has half the weight at t = 0.5.
            rounded.push_back(Lerp(Lerp(towards(before), corner, t), Lerp(corner, towards(after), t), t));
        }
    });
    return rounded;
}

Outline Inset(const Outline& outline, float distance) {
    const float inwards = Sign(SignedArea(outline));
    // A quarter turn from +x towards +y points into a figure of positive area; the sign reverses
    // it for the other kind.
    const auto normal = [inwards](Vec2 edge) { return Normalized(Vec2{-edge.y, edge.x}) * inwards; };
    Outline inset;
    ForEachCorner(outline, [&](Vec2 before, Vec2 corner, Vec2 after) {
        // The sum of the normals over 1 + their dot product lands at `distance` from both edges.
        // At a right angle the divisor is 1; along a straight line it is 2, which halves the
        // doubled normal.
        const Vec2 a = normal(corner - before), b = normal(after - corner);
        // The floor keeps the mitre of a sharp corner from shooting off.
        inset.push_back(corner + (a + b) * distance / std::max(1 + glm::dot(a, b), 0.3f));
    });
    return inset;
}

Ring AcrossZ(const Outline& outline, Vec3 center) { return Place(outline, center, kRight, kUp); }

Ring AcrossY(const Outline& outline, Vec3 center) { return Place(outline, center, kRight, kForward); }

Ring AcrossX(const Outline& outline, Vec3 center) { return Place(outline, center, kForward, kUp); }

float SignedArea(const Outline& outline) {
    float twice = 0;
    // Adds up a fan of triangles from the first point; those outside a concave figure count
    // negative and cancel. A unit square sums to 2, so its area is 1.
    ForEachCorner(outline,
                  [&](Vec2, Vec2 corner, Vec2 after) { twice += Wedge(corner - outline[0], after - outline[0]); });
    return twice / 2;
}

std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline) {
    const float winding = Sign(SignedArea(outline));
    // Positive when `point` lies on the inner side of the edge, whichever way the outline runs.
    const auto side = [&](size_t from, size_t to, size_t point) {
        return Wedge(outline[to] - outline[from], outline[point] - outline[from]) * winding;
    };
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    // Cuts off, one by one, corners that hold no other point. A figure with none, which has no area, loses any.
    std::vector<std::array<size_t, 3>> triangles;
    // After a cut `at` stays, since the next corner has moved into its place. Once each remaining
    // corner has been refused in a row, the next is cut regardless, so the loop ends, and n points
    // give n - 2 triangles.
    for (size_t at = 0, refused = 0; left.size() >= 3; at %= left.size()) {
        const size_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto inside = [&](size_t p) {
            // Compared by position rather than index, so that points that coincide, as in the end
            // faces of a bevelled Box, do not block each other's triangles.
            const bool isCorner = outline[p] == outline[a] || outline[p] == outline[b] || outline[p] == outline[c];
            return !isCorner && side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
        };
        if ((side(a, b, c) > 0 && std::ranges::none_of(left, inside)) || ++refused > left.size()) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<ptrdiff_t>(at));
            refused = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

}  // namespace velo
