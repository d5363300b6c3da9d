#pragma once

#include <optional>
#include <utility>

namespace velo {

/// A stretch of the x axis, from `p1` up to `p2`.
struct LineSegment {
    float p1 = 0, p2 = 0;

    float Midpoint() const { return (p1 + p2) / 2; }
    float Length() const { return p2 - p1; }
    /// The two halves on either side of `a`; none when `a` lies outside.
    std::optional<std::pair<LineSegment, LineSegment>> Cut(float a) const {
        if (a < p1 || a > p2) return std::nullopt;
        return std::pair{LineSegment{p1, a}, LineSegment{a, p2}};
    }
    bool Intersects(float x) const { return p1 <= x && x <= p2; }
    bool Intersects(const LineSegment& s) const { return p2 >= s.p1 && p1 <= s.p2; }
    /// Both together, when they meet.
    std::optional<LineSegment> Combine(const LineSegment& s) const {
        if (!Intersects(s)) return std::nullopt;
        return LineSegment{p1 < s.p1 ? p1 : s.p1, p2 > s.p2 ? p2 : s.p2};
    }
};

}  // namespace velo
