#include "content/map/WorldMapRoads.h"

#include <limits>
#include <map>
#include <optional>

#include "engine/animation/BezierPath.h"

namespace velo {
namespace {

using Line = std::vector<Vec3>;
using Path = MapLayout::Path;

/// Where the rows' roads run out, across the map from its middle: on the beach.
constexpr float kCoast = 62;
/// The least that a road between two paths runs on its own, and the most that it runs aside for each unit that it
/// runs on: where the next path starts nearer or farther aside than that, the two run side by side for a while.
constexpr float kLeastLink = 3, kSteepest = 1;
/// The most that a road between two paths that run side by side runs aside for each unit that it runs on.
constexpr float kSteepestAside = 0.6f;
/// How far a road between the rows keeps from a path's steps, from the road through them, and from the other points,
/// in the map's units: clear of the pins that stand on them.
constexpr float kStepRoom = 3.5f, kPathRoom = 2, kPlaceRoom = 2.5f;
/// The most that a road between the rows drifts across the map on its way, and what each unit of that costs it in
/// room: the straighter the better, all else alike.
constexpr float kMostDrift = 8, kDriftCost = 0.05f;
/// How far apart the places are where a road between the rows may join a row's road.
constexpr float kJoinSpacing = 1;
/// The part of a road at each end that another does not join: there it meets a path's step.
constexpr float kJoinClear = 1.5f;
/// The part of a road between the rows at each end that need not keep its room: there it joins a row.
constexpr float kOwnEnds = 3;
/// How near a road's line another road's end is joined to it: within half the width that the map draws roads with,
/// under its surface.
constexpr float kOnRoad = 0.55f;
/// Of a fine line.
constexpr float kSampleLength = 0.5f;

const Vec3 kEast{1, 0, 0}, kNorth{0, 0, 1};

/// The road through a path's steps, as the map draws it.
Line RoadOf(const Path& path) {
    std::vector<BezierPath::Anchor> anchors;
    for (const MapLayout::Point& point : path.points) anchors.push_back({point.position, {}});
    return BezierPath::VerticesThrough(anchors);
}

/// The way a fine line heads at one of its points.
Vec3 HeadingAt(const Line& line, size_t index) {
    const size_t from = index == 0 ? 0 : index - 1, to = std::min(index + 1, line.size() - 1);
    return Normalized(line[to] - line[from]);
}

/// How far a road from one place to another, heading across the map, runs aside for each unit that it runs on; without
/// bound where it runs on too little for a road of its own.
float Steepness(Vec3 from, Vec3 to) {
    const float on = to.x - from.x;
    return on < kLeastLink ? std::numeric_limits<float>::max() : std::abs(to.z - from.z) / on;
}

/// One smooth stretch between two places, leaving the first and reaching the second heading those ways, with a point
/// about every `spacing` units. Its handles reach those parts of the way from either end.
Line Stretch(Vec3 from, Vec3 leaving, Vec3 to, Vec3 reaching, float leavingReach = 1.0f / 3,
             float reachingReach = 1.0f / 3, float spacing = kSampleLength) {
    const float length = Distance(from, to);
    const Vec3 ahead = from + leaving * (length * leavingReach), behind = to - reaching * (length * reachingReach);
    const int steps = std::max(8, static_cast<int>(std::ceil(length / spacing)));
    Line line;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
        line.push_back(s * s * s * from + 3 * s * s * t * ahead + 3 * s * t * t * behind + t * t * t * to);
    }
    return line;
}

/// The most that a fine line turns for each unit along it, in radians.
float SharpestTurn(const Line& line) {
    float sharpest = 0;
    for (size_t index = 2; index < line.size(); ++index) {
        const Vec3 a = line[index - 1] - line[index - 2], b = line[index] - line[index - 1];
        const float turn = std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.0f, 1.0f));
        sharpest = std::max(sharpest, turn * 2 / (Length(a) + Length(b)));
    }
    return sharpest;
}

/// The stretch between two places that bends least sharply. A third of the way suits most, but one that goes far
/// aside, or leaves and arrives heading unlike, bends more gently with its handles reaching farther or less far.
Line GentlestStretch(Vec3 from, Vec3 leaving, Vec3 to, Vec3 reaching) {
    constexpr float kReaches[] = {0.2f, 0.25f, 0.3f, 1.0f / 3, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f};
    float gentlest = std::numeric_limits<float>::max(), leavingReach = 1.0f / 3, reachingReach = 1.0f / 3;
    for (const float leavingTry : kReaches) {
        for (const float reachingTry : kReaches) {
            // Judged on a finer line than it is drawn with, which could hide a sharp turn between its points.
            const float turn =
                SharpestTurn(Stretch(from, leaving, to, reaching, leavingTry, reachingTry, kSampleLength / 4));
            if (turn < gentlest - 1e-4f) {
                gentlest = turn;
                leavingReach = leavingTry;
                reachingReach = reachingTry;
            }
        }
    }
    return Stretch(from, leaving, to, reaching, leavingReach, reachingReach);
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

float FlatDistance(Vec3 a, Vec3 b) { return Distance(Vec2{a.x, a.z}, Vec2{b.x, b.z}); }

float FlatDistanceToStretch(Vec3 p, Vec3 a, Vec3 b) {
    const Vec2 at{p.x, p.z}, from{a.x, a.z}, to{b.x, b.z};
    const float t = Clamp01(glm::dot(at - from, to - from) / std::max(glm::dot(to - from, to - from), 1e-6f));
    return Distance(at, from + (to - from) * t);
}

float FlatDistanceToLine(Vec3 p, const Line& line) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t index = 1; index < line.size(); ++index)
        nearest = std::min(nearest, FlatDistanceToStretch(p, line[index - 1], line[index]));
    return nearest;
}

/// How far along a fine line each of its points lies.
std::vector<float> DistancesAlong(const Line& line) {
    std::vector<float> along{0};
    for (size_t index = 1; index < line.size(); ++index)
        along.push_back(along.back() + Distance(line[index - 1], line[index]));
    return along;
}

/// Where on a road one from a place behind its start joins it (`ahead`), or where one to a place ahead of its end
/// leaves it: the point nearest that end that is reached gently, and clear of the end where the road meets its step;
/// or else the gentlest.
size_t JoinPlace(const Line& road, Vec3 place, bool ahead) {
    const std::vector<float> along = DistancesAlong(road);
    const auto steepness = [&](size_t index) {
        return ahead ? Steepness(place, road[index]) : Steepness(road[index], place);
    };
    std::optional<size_t> gentlest;
    for (size_t step = 0; step < road.size(); ++step) {
        const size_t index = ahead ? step : road.size() - 1 - step;
        if ((ahead ? along[index] : along.back() - along[index]) < kJoinClear) continue;
        if (steepness(index) <= kSteepestAside) return index;
        if (!gentlest || steepness(index) < steepness(*gentlest)) gentlest = index;
    }
    return gentlest.value_or(ahead ? road.size() - 1 : 0);
}

/// The roads that carry a row on from coast to coast. Where the next path starts well ahead of where the last one
/// ends, one road joins them end to end. Where it starts beside it, or too far aside for that, the two run side by
/// side: the last one's end joins the next one's road ahead, and the next one's start leaves the last one's road
/// behind, so that neither is left as a dead end. Where one of those two would pass just beside the other's end, the
/// ends lie so near ahead of each other that a short bend joins them end to end instead.
std::vector<Line> RowLinks(const std::vector<Line>& roads) {
    std::vector<Line> links;
    const Line& first = roads.front();
    if (first.front().x > -kCoast + kLeastLink / 2) {
        const Vec3 start = first.front();
        links.push_back(GentlestStretch({-kCoast, start.y, start.z}, kEast, start, HeadingAt(first, 0)));
    }
    for (size_t next = 1; next < roads.size(); ++next) {
        const Line &from = roads[next - 1], &to = roads[next];
        const Vec3 end = from.back(), start = to.front(), leaving = HeadingAt(from, from.size() - 1);
        if (Steepness(end, start) <= kSteepest) {
            links.push_back(GentlestStretch(end, leaving, start, HeadingAt(to, 0)));
            continue;
        }
        // Side by side: each end joins the other road where it can gently.
        const size_t ahead = JoinPlace(to, end, true), behind = JoinPlace(from, start, false);
        Line joinAhead = GentlestStretch(end, leaving, to[ahead], HeadingAt(to, ahead));
        Line leaveBehind = GentlestStretch(from[behind], HeadingAt(from, behind), start, HeadingAt(to, 0));
        // Where one of them passes over the other's end, the two would run side by side as one doubled road, with
        // that end poking out of its edge.
        const bool onTheWay =
            FlatDistanceToLine(end, leaveBehind) <= kOnRoad || FlatDistanceToLine(start, joinAhead) <= kOnRoad;
        if (onTheWay && start.x - end.x >= kJoinClear) {
            links.push_back(GentlestStretch(end, leaving, start, HeadingAt(to, 0)));
            continue;
        }
        links.push_back(std::move(joinAhead));
        links.push_back(std::move(leaveBehind));
    }
    const Line& last = roads.back();
    if (last.back().x < kCoast - kLeastLink / 2) {
        const Vec3 end = last.back();
        links.push_back(GentlestStretch(end, HeadingAt(last, last.size() - 1), {kCoast, end.y, end.z}, kEast));
    }
    return links;
}

/// How much room a road between the rows leaves beyond what it must keep from the steps, the paths' roads and the other
/// points; below 0 where it comes too near one. Not at its ends, where it joins a road that runs through the steps.
/// It stops looking once the room is no more than `enough`.
float RoomAround(const Line& road, const MapLayout& layout, float enough) {
    float room = std::numeric_limits<float>::max();
    for (const Vec3& at : road) {
        if (room <= enough) break;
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
std::vector<Vec3> Joins(const std::vector<Line>& roads, bool east) {
    std::vector<Vec3> joins;
    for (const Line& link : roads) {
        float along = 0, lastJoin = -kJoinSpacing;
        for (size_t index = 1; index < link.size(); ++index) {
            along += Distance(link[index - 1], link[index]);
            const bool inside = along > kJoinClear && Distance(link[index], link.back()) > kJoinClear;
            if (!inside || (link[index].x > 0) != east || along - lastJoin < kJoinSpacing) continue;
            joins.push_back(link[index]);
            lastJoin = along;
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
            const float room = RoomAround(road, layout, bestRoom + drift * kDriftCost) - drift * kDriftCost;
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
    // Each row's roads: its paths' own and then those that carry it on.
    std::vector<std::vector<Line>> rows;
    for (const std::vector<const Path*>& row : Rows(layout)) {
        std::vector<Line>& rowRoads = rows.emplace_back();
        for (const Path* path : row) rowRoads.push_back(RoadOf(*path));
        std::vector<Line> links = RowLinks(rowRoads);
        roads.insert(roads.end(), links.begin(), links.end());
        rowRoads.insert(rowRoads.end(), std::make_move_iterator(links.begin()), std::make_move_iterator(links.end()));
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
