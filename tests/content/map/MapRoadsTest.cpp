#include <numeric>

#include <fmt/format.h>

#include "engine/render/LineRenderer.h"
#include "engine/scene/World.h"
#include "game/map/WorldMap.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using MapRoadsTest = GameFixture;

/// The roads drawn on the map, each as its line in the map's units, across and along it.
std::vector<std::vector<Vec2>> DrawnRoads() {
    std::vector<std::vector<Vec2>> roads;
    for (const Ref<LineRenderer>& line : WorldMap::i()->Owner().GetAllInChildren<LineRenderer>()) {
        if (line->Owner().Name() != "Road") continue;
        std::vector<Vec2>& road = roads.emplace_back();
        for (const Vec3& point : line->points) {
            const Vec3 at = WorldMap::i()->Owner().InverseTransformPoint(line->Owner().TransformPoint(point));
            road.push_back({at.x, at.z});
        }
    }
    return roads;
}

/// How far a point is from a road's line, and the way the road heads where it comes nearest.
std::pair<float, Vec2> NearestOnRoad(Vec2 point, const std::vector<Vec2>& road) {
    float nearest = std::numeric_limits<float>::max();
    Vec2 heading{};
    for (size_t index = 1; index < road.size(); ++index) {
        const Vec2 a = road[index - 1], b = road[index];
        const float t = Clamp01(glm::dot(point - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f));
        if (const float gap = glm::distance(point, a + (b - a) * t); gap < nearest) {
            nearest = gap;
            heading = glm::normalize(b - a);
        }
    }
    return {nearest, heading};
}

float DistanceToRoad(Vec2 point, const std::vector<Vec2>& road) { return NearestOnRoad(point, road).first; }

// Two roads meet where one's line comes within its half width of the other's.
constexpr float kHalfWidth = 0.55f;

TEST_F(MapRoadsTest, TheRoadsRunOnUnbrokenFromCoastToCoastAndAcrossEveryBorderOfTheRegions) {
    Start("Title");
    const std::vector<std::vector<Vec2>> roads = DrawnRoads();
    ASSERT_GE(roads.size(), 20u) << "every path lies on a road";
    std::vector<size_t> piece(roads.size());
    std::iota(piece.begin(), piece.end(), 0);
    const auto root = [&piece](size_t road) {
        while (piece[road] != road) road = piece[road];
        return road;
    };
    for (size_t a = 0; a < roads.size(); ++a) {
        for (size_t b = 0; b < roads.size(); ++b) {
            const bool meet = a != b && std::ranges::any_of(roads[a], [&](Vec2 point) {
                                  return DistanceToRoad(point, roads[b]) <= kHalfWidth;
                              });
            if (meet) piece[root(a)] = root(b);
        }
    }
    size_t pieces = 0;
    for (size_t road = 0; road < roads.size(); ++road) pieces += root(road) == road;
    EXPECT_EQ(pieces, 1u) << "roads that meet no other";

    // The land runs from -60 to 60 across and from -42 to 42 along; the regions meet at 0 both ways.
    const auto crosses = [&roads](auto&& side, auto&& within) {
        return std::ranges::any_of(roads, [&](const std::vector<Vec2>& road) {
            for (size_t index = 1; index < road.size(); ++index) {
                if (side(road[index - 1]) != side(road[index]) && within(road[index])) return true;
            }
            return false;
        });
    };
    const auto west = [](Vec2 p) { return p.x < 0; };
    const auto south = [](Vec2 p) { return p.y < 0; };
    EXPECT_TRUE(crosses(west, south)) << "from the suburbs to the desert";
    EXPECT_TRUE(crosses(west, std::not_fn(south))) << "from the redwoods to the snow";
    EXPECT_TRUE(crosses(south, west)) << "from the suburbs to the redwoods";
    EXPECT_TRUE(crosses(south, std::not_fn(west))) << "from the desert to the snow";
    float low = 0, high = 0;
    for (const std::vector<Vec2>& road : roads) {
        for (const Vec2& point : road) {
            low = std::min(low, point.x);
            high = std::max(high, point.x);
        }
    }
    EXPECT_LE(low, -60);
    EXPECT_GE(high, 60);
}

TEST_F(MapRoadsTest, EveryRoadEndsAtTheCoastOrWhereItJoinsAnotherAlongOrAcrossIt) {
    Start("Title");
    const std::vector<std::vector<Vec2>> roads = DrawnRoads();
    for (size_t road = 0; road < roads.size(); ++road) {
        const std::vector<Vec2>& line = roads[road];
        for (const bool start : {true, false}) {
            const Vec2 end = start ? line.front() : line.back();
            // The land runs from -60 to 60 across: beyond that is the beach.
            if (std::abs(end.x) >= 60) continue;
            const Vec2 heading = glm::normalize(start ? line[1] - line[0] : line.back() - line[line.size() - 2]);
            float nearest = std::numeric_limits<float>::max(), angle = 0;
            for (size_t other = 0; other < roads.size(); ++other) {
                if (other == road) continue;
                const auto [gap, along] = NearestOnRoad(end, roads[other]);
                if (gap >= nearest) continue;
                nearest = gap;
                angle = glm::degrees(std::acos(std::min(1.0f, std::abs(glm::dot(heading, along)))));
            }
            const std::string where =
                fmt::format("the road from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}), at its {}", line.front().x,
                            line.front().y, line.back().x, line.back().y, start ? "start" : "end");
            // On the other's line: an end that lies off it pokes out of that road's edge, and one farther off is a
            // dead end.
            EXPECT_LE(nearest, 0.05f) << where << ": an end " << nearest << " off the road that it joins";
            // A road that joins another forks off it or runs on as it, or meets it at a crossroads; not at a
            // corner between.
            EXPECT_TRUE(angle < 30 || angle > 60) << where << ": meets another at " << angle << " degrees";
        }
    }
}

}  // namespace
}  // namespace velo
