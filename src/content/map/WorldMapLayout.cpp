#include "content/map/WorldMapLayout.h"

#include <fmt/format.h>

#include "content/map/WorldMapRoads.h"
#include "engine/math/Random.h"

namespace velo {
namespace {

constexpr float kLandHeight = 0.6f;
constexpr float kStepSpacing = 6;
constexpr int kPathsPerRegion = 5;
constexpr float kRestStopAside = 12;  ///< Beyond the path's farthest step across it: clear of every step's caption.

/// Three, four and five points by turns, so that "Challenge Path 19" has three.
int PointCountOf(int number) { return 3 + (number + 2) % 3; }

MapLayout::Path MakePath(int number, Vec2 cellLow, Vec2 cellHigh, uint32_t seed) {
    RandomSequence random(seed);
    MapLayout::Path path{fmt::format("Challenge Path {}", number), {}, {}};
    const int count = PointCountOf(number);
    const Vec2 middle = (cellLow + cellHigh) / 2.0f;
    const float angle = glm::radians(random.Float(-12, 12));
    const Vec2 along{std::cos(angle), std::sin(angle)}, across{-along.y, along.x};
    const float bend = random.Float(1.2f, 2.2f) * (random.Float(0, 1) < 0.5f ? -1 : 1);
    for (int step = 0; step < count; ++step) {
        const float t = static_cast<float>(step) - static_cast<float>(count - 1) / 2;
        const Vec2 place = middle + along * (t * kStepSpacing) + across * (bend * std::sin(t * 1.2f));
        path.points.push_back({std::to_string(step), {place.x, kLandHeight, place.y}});
    }
    return path;
}

MapLayout::Region MakeRegion(std::string name, std::string environment, Vec2 low, Vec2 high, Color ground,
                             int firstPath) {
    MapLayout::Region region{std::move(name), std::move(environment), low, high, ground, {}, {}};
    // Three columns by two rows of cells: five paths, and the towns in the sixth.
    const Vec2 cell = (high - low) / Vec2{3, 2};
    const int townCell = (firstPath + 5) % 6;
    int number = firstPath;
    for (int index = 0; index < 6; ++index) {
        const Vec2 cellLow = low + cell * Vec2{index % 3, index / 3} + 2.0f, cellHigh = cellLow + cell - 4.0f;
        if (index == townCell) {
            const Vec2 middle = (cellLow + cellHigh) / 2.0f;
            // The middle and four corners: far enough apart for one pin's caption to clear the next.
            const Vec2 places[] = {{0, 0}, {-6.5f, 7}, {6.5f, 7}, {-6.5f, -7}, {6.5f, -7}};
            for (size_t town = 0; town < std::size(places); ++town) {
                const Vec2 place = middle + places[town];
                region.towns.push_back({fmt::format("Town {}", town + 1), {place.x, kLandHeight, place.y}});
            }
            continue;
        }
        MapLayout::Path path = MakePath(number, cellLow, cellHigh, static_cast<uint32_t>(number * 7919));
        // A stop beside the middle of each path, towards the region's other row, where a pin without a path stands
        // in the view of this one however narrow the screen, and clear of its steps' captions.
        const float side = index / 3 == 0 ? 1.0f : -1.0f;
        Vec3 stop = (path.points.front().position + path.points.back().position) / 2.0f;
        float edge = stop.z;
        for (const MapLayout::Point& step : path.points)
            edge = side > 0 ? std::max(edge, step.position.z) : std::min(edge, step.position.z);
        stop.z = edge + side * kRestStopAside;
        region.stops.push_back({fmt::format("Rest Stop {}", number), stop});
        // Neighbours in a region keep apart, so that two paths at once are spread over the land.
        if (number > firstPath) path.blockedPaths.push_back(number - 1);
        if (number < firstPath + kPathsPerRegion - 1) path.blockedPaths.push_back(number + 1);
        region.paths.push_back(std::move(path));
        ++number;
    }
    return region;
}

MapLayout MakeLayout() {
    MapLayout layout;
    layout.low = {-60, -42};
    layout.high = {60, 42};
    layout.regions = {
        MakeRegion("Snow Mountain", "snowmountain", {0, 0}, {60, 42}, Rgb(0xE4EEF6), 1),
        MakeRegion("Redwood", "redwood", {-60, 0}, {0, 42}, Rgb(0x4C9A4E), 6),
        MakeRegion("Desert", "desert", {0, -42}, {60, 0}, Rgb(0xE9C27C), 11),
        MakeRegion("Suburban", "suburban", {-60, -42}, {0, 0}, Rgb(0x8FD16E), 16),
    };
    // Where the four regions meet. The onboarding brings its own pins into view.
    layout.home = {0, kLandHeight, 0};
    layout.roads = RoadsBetweenPaths(layout);
    return layout;
}

}  // namespace

const MapLayout& WorldMapLayout() {
    static const MapLayout layout = MakeLayout();
    return layout;
}

WorldMapPointsInfo WorldMapPointsTable() {
    WorldMapPointsInfo table;
    table.minPointDistance = 2;
    const auto point = [](const std::string& parent, const MapLayout::Point& p, const std::string& environment) {
        const std::string pathName = parent + "/" + p.name;
        return WorldMapPointsInfo::MPoint{WorldMapPointsInfo::HashOf(pathName), pathName, parent, environment};
    };
    for (const MapLayout::Region& region : WorldMapLayout().regions) {
        for (const auto* places : {&region.towns, &region.stops}) {
            for (const MapLayout::Point& place : *places)
                table.mapPoints.push_back(point(region.name, place, region.environment));
        }
        for (const MapLayout::Path& path : region.paths) {
            WorldMapPointsInfo::CPath& entry = table.challengePaths.emplace_back();
            entry.challengePathName = path.name;
            entry.blockedPaths = path.blockedPaths;
            for (const MapLayout::Point& step : path.points) {
                table.mapPoints.push_back(point(path.name, step, region.environment));
                entry.mapPoints.push_back(table.mapPoints.back());
            }
        }
    }
    return table;
}

}  // namespace velo
