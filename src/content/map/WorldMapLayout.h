#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/map/WorldMapPointsInfo.h"

namespace velo {

/// Where everything stands on the career map, in the map's own units (about a metre of the model) with +z up the
/// screen. The scene and the points table are both made from it, so that they always agree.
struct MapLayout {
    struct Point {
        std::string name;
        Vec3 position;
    };
    struct Path {
        std::string name;  ///< "Challenge Path 19"
        std::vector<int> blockedPaths;
        std::vector<Point> points;  ///< One for each step, and then the end.
    };
    struct Region {
        std::string name, environment;  ///< The environment is the highway that its pins ride.
        Vec2 low, high;                 ///< Its corners.
        Color ground;
        std::vector<Point> towns;  ///< Where pins without a path may stand.
        std::vector<Point> stops;  ///< Beside each path, kept for the free ride.
        std::vector<Path> paths;
    };

    std::vector<Region> regions;
    /// Beside the paths' own, which lie through their steps: those that join them into one network across the land.
    std::vector<std::vector<Vec3>> roads;
    Vec2 low, high;  ///< The land.
    Vec3 home;       ///< What the camera looks at first.
};

const MapLayout& WorldMapLayout();

/// The table of the map's points and paths, for when the map is not loaded.
WorldMapPointsInfo WorldMapPointsTable();

}  // namespace velo
