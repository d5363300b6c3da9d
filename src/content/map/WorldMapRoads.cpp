#include "content/map/WorldMapRoads.h"

#include <limits>
#include <map>
#include <optional>

namespace velo {
namespace {

using Line = std::vector<Vec3>;
using Path = MapLayout::Path;

/// Where the rows' roads run out, across the map from its middle: on the beach.
constexpr float kCoast = 62;
/// The least that a road between two paths runs on its own: a path that starts sooner is met at a later step, and
/// its first stretch forks off there.
constexpr float kLeastLink = 3;
/// How far a road between the rows keeps from a path's steps, from the road through them, and from the other points,
/// in the map's units: clear of the pins that stand on them.
constexpr float kStepRoom = 3.5f, kPathRoom = 2, kPlaceRoom = 2.5f;
/// The most that a road between the rows drifts across the map on its way, and what each unit of that costs it in
/// room: the straighter the better, all else alike.
constexpr float kMostDrift = 8, kDriftCost = 0.05f;
/// The most that a road between two paths runs aside for each unit that it runs on; a path that starts farther aside
/// is met at its second step.
constexpr float kSteepest = 0.6f;
/// The part of a road at each end that another does not join: there it meets a path's step.
constexpr float kJoinClear = 1.5f;
/// The part of a road between the rows at each end that need not keep its room: there it joins a row.
constexpr float kOwnEnds = 3;
/// Of a fine line.
constexpr float kSampleLength = 0.5f;

const Vec3 kEast{1, 0, 0}, kNorth{0, 0, 1};

/// The way a path's road heads at a step, as the map's curves make it: along the stretch at either end, else halfway
/// between the stretches on both sides.
Vec3 HeadingAt(const Path& path, size_t step) {
    const std::vector<MapLayout::Point>& points = path.points;
    const auto along = [&points](size_t from) { return Normalized(points[from + 1].position - points[from].position); };
    if (step == 0) return along(0);
    if (step + 1 == points.size()) return along(step - 1);
    return Normalized(along(step - 1) + along(step));
}

/// One smooth stretch between two places, leaving the first and reaching the second heading those ways.
Line Stretch(Vec3 from, Vec3 leaving, Vec3 to, Vec3 reaching) {
    const float length = Distance(from, to);
    const Vec3 ahead = from + leaving * (length / 3), behind = to - reaching * (length / 3);
    const int steps = std::max(8, static_cast<int>(std::ceil(length / kSampleLength)));
    Line line;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
        line.push_back(s * s * s * from + 3 * s * s * t * ahead + 3 * s * t * t * behind + t * t * t * to);
    }
    return line;
}

/// The paths by rows of the regions' cells, from south to north, each row from west to east.
std::vector<std::vector<const Path*>> Rows(const MapLayout& layout) {
    std::map<int, std::vector<const Path*>> rows;
    for (const MapLayout::Region& region : layout.regions) {
        // Each region holds two rows.
        const float height = (region.high.y - region.low.y) / 2;
        for (const Path& path : region.paths) {
            float z = 0;
            for (const MapLayout::Point& point : path.points)
                z += point.position.z / static_cast<float>(path.points.size());
            rows[static_cast<int>(std::floor((z - layout.low.y) / height))].push_back(&path);
        }
    }
    std::vector<std::vector<const Path*>> sorted;
    for (auto& [row, paths] : rows) {
        std::ranges::sort(paths, {}, [](const Path* path) { return path->points.front().position.x; });
        sorted.push_back(std::move(paths));
    }
    return sorted;
}

/// The roads that carry a row on from coast to coast: from each path's end to the next path.
std::vector<Line> RowLinks(const std::vector<const Path*>& row) {
    std::vector<Line> links;
    const Vec3 start = row.front()->points.front().position;
    if (start.x > -kCoast + kLeastLink / 2)
        links.push_back(Stretch({-kCoast, start.y, start.z}, kEast, start, HeadingAt(*row.front(), 0)));
    for (size_t next = 1; next < row.size(); ++next) {
        const Path &from = *row[next - 1], &to = *row[next];
        const Vec3 end = from.points.back().position;
        size_t step = 0;
        while (step + 1 < to.points.size() && to.points[step].position.x < end.x + kLeastLink) ++step;
        // A path that starts far to the side of where the last one ends is met at its second step instead, rather
        // than by a bend as sharp as a step.
        const Vec3 gap = to.points[step].position - end;
        if (step == 0 && std::abs(gap.z) > kSteepest * gap.x) step = 1;
        links.push_back(
            Stretch(end, HeadingAt(from, from.points.size() - 1), to.points[step].position, HeadingAt(to, step)));
    }
    const Path& last = *row.back();
    const Vec3 end = last.points.back().position;
    if (end.x < kCoast - kLeastLink / 2)
        links.push_back(Stretch(end, HeadingAt(last, last.points.size() - 1), {kCoast, end.y, end.z}, kEast));
    return links;
}

float FlatDistance(Vec3 a, Vec3 b) { return Distance(Vec2{a.x, a.z}, Vec2{b.x, b.z}); }

float FlatDistanceToStretch(Vec3 p, Vec3 a, Vec3 b) {
    const Vec2 at{p.x, p.z}, from{a.x, a.z}, to{b.x, b.z};
    const float t = Clamp01(glm::dot(at - from, to - from) / std::max(glm::dot(to - from, to - from), 1e-6f));
    return Distance(at, from + (to - from) * t);
}

/// How much room a road between the rows leaves beyond what it must keep from the steps, the paths' roads and the other
/// points; below 0 where it comes too near one. Not at its ends, where it joins a road that runs through the steps.
float RoomAround(const Line& road, const MapLayout& layout) {
    float room = std::numeric_limits<float>::max();
    for (const Vec3& at : road) {
        if (FlatDistance(at, road.front()) < kOwnEnds || FlatDistance(at, road.back()) < kOwnEnds) continue;
        for (const MapLayout::Region& region : layout.regions) {
            for (const auto* places : {&region.towns, &region.stops}) {
                for (const MapLayout::Point& place : *places)
                    room = std::min(room, FlatDistance(at, place.position) - kPlaceRoom);
            }
            for (const Path& path : region.paths) {
                for (size_t step = 0; step < path.points.size(); ++step) {
                    room = std::min(room, FlatDistance(at, path.points[step].position) - kStepRoom);
                    if (step == 0) continue;
                    const float gap =
                        FlatDistanceToStretch(at, path.points[step - 1].position, path.points[step].position);
                    room = std::min(room, gap - kPathRoom);
                }
            }
        }
    }
    return room;
}

/// The places along the roads where another may join them from the side, on one half of the map.
std::vector<Vec3> Joins(const std::vector<Line>& links, bool east) {
    std::vector<Vec3> joins;
    for (const Line& link : links) {
        float along = 0;
        for (size_t index = 1; index < link.size(); ++index) {
            along += Distance(link[index - 1], link[index]);
            const bool inside = along > kJoinClear && Distance(link[index], link.back()) > kJoinClear;
            // Every other point of the fine line: about a unit apart.
            if (inside && (link[index].x > 0) == east && index % 2 == 0) joins.push_back(link[index]);
        }
    }
    return joins;
}

/// The road between two rows on one half of the map that keeps the most room around it, or none where every one
/// would come too near a pin.
std::optional<Line> RoadBetween(const std::vector<Line>& south, const std::vector<Line>& north, bool east,
                                const MapLayout& layout) {
    std::optional<Line> best;
    float bestRoom = 0;
    for (const Vec3& from : Joins(south, east)) {
        for (const Vec3& to : Joins(north, east)) {
            const float drift = std::abs(to.x - from.x);
            if (drift > kMostDrift || to.z <= from.z) continue;
            Line road = Stretch(from, kNorth, to, kNorth);
            const float room = RoomAround(road, layout) - drift * kDriftCost;
            if (room > bestRoom) {
                bestRoom = room;
                best = std::move(road);
            }
        }
    }
    return best;
}

}  // namespace

std::vector<std::vector<Vec3>> RoadsBetweenPaths(const MapLayout& layout) {
    std::vector<Line> roads;
    std::vector<std::vector<Line>> rows;
    for (const std::vector<const Path*>& row : Rows(layout)) {
        rows.push_back(RowLinks(row));
        roads.insert(roads.end(), rows.back().begin(), rows.back().end());
    }
    // Two between each pair of rows, one on either half of the map, so that the roads cross every border.
    for (size_t row = 1; row < rows.size(); ++row) {
        for (const bool east : {false, true}) {
            if (std::optional<Line> road = RoadBetween(rows[row - 1], rows[row], east, layout))
                roads.push_back(std::move(*road));
        }
    }
    return roads;
}

}  // namespace velo
