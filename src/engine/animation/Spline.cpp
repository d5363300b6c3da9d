/*
 * Finds the span in which a fraction falls and evaluates that span's cubic; the sampler does so at
 * even steps.
 */
#include "engine/animation/Spline.h"

namespace velo {

Vec3 CatmullRomPoint(std::span<const Vec3> nodes, float fraction) {
    if (nodes.size() < 2) return nodes.empty() ? kZero : nodes.front();
    const int last = static_cast<int>(nodes.size()) - 1;
    const float place = Clamp01(fraction) * static_cast<float>(last);
    // The last node begins no span, so fraction 1 uses the last span with t = 1. With 4 nodes, 0.5
    // gives place 1.5: span 1, t = 0.5.
    const int index = std::min(FloorToInt(place), last - 1);
    const bool closed = nodes.front() == nodes.back();

    // Relative to the span's start, which keeps it smooth far from the origin.
    const Vec3 start = nodes[index], end = nodes[index + 1] - start;
    // At the ends, a closed spline steps past the doubled node to the one beyond, while an open
    // one is extended straight by the length of its end span.
    const Vec3 before = index > 0 ? nodes[index - 1] - start : closed ? nodes[last - 1] - start : -end;
    const Vec3 after = index + 1 < last ? nodes[index + 2] - start : closed ? nodes[1] - start : 2.f * end;
    const float t = place - static_cast<float>(index);
    return start +
           0.5f * t * (end - before + t * (2.f * before + 4.f * end - after + t * (after - before - 3.f * end)));
}

std::vector<Vec3> CatmullRomPoints(std::span<const Vec3> nodes, int subdivisions) {
    if (nodes.size() < 2 || subdivisions < 1) return {nodes.begin(), nodes.end()};
    const int steps = (static_cast<int>(nodes.size()) - 1) * subdivisions;
    std::vector<Vec3> points(steps + 1);
    for (int step = 0; step <= steps; ++step) {
        points[step] = CatmullRomPoint(nodes, static_cast<float>(step) / static_cast<float>(steps));
    }
    return points;
}

}  // namespace velo
