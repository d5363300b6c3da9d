#include <cmath>

#include <gtest/gtest.h>

#include "drive/Outline.h"

namespace velo::drive {
namespace {

TEST(OutlineTest, ApartMeasuresTheGapBetweenShapesAsDrawn) {
    const Outline square = HullOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case {
        Outline other;
        float apart;
    } cases[] = {
        {HullOf({{13, 2}, {18, 2}, {18, 7}, {13, 7}}), 3},      // beside it
        {HullOf({{5, 5}, {15, 5}, {15, 15}, {5, 15}}), 0},      // over it
        {HullOf({{10, 10}, {15, 10}, {15, 15}, {10, 15}}), 0},  // corner to corner
        {HullOf({{13, 14}, {18, 14}, {18, 19}, {13, 19}}), 5},  // off a corner, 3 across and 4 up
        // Turned shapes, whose boxes along the axes would stand nearer: 4.2 and 2.
        {HullOf({{13, 18}, {18, 13}, {23, 18}, {18, 23}}), 11 / std::sqrt(2.f)},
        {HullOf({{-5, 20}, {25, 12}, {25, 30}}), 180 / std::sqrt(964.f)},
    };
    for (const Case& each : cases) {
        EXPECT_NEAR(Apart(square, each.other), each.apart, 1e-3f);
        EXPECT_NEAR(Apart(each.other, square), each.apart, 1e-3f);
    }
}

}  // namespace
}  // namespace velo::drive
