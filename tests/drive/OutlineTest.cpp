#include <cmath>

#include <gtest/gtest.h>

#include "drive/Outline.h"

namespace velo::drive {
namespace {

TEST(OutlineTest, ApartMeasuresTheGapBetweenShapesAsDrawn) {
    const Outline square = OutlineOf({{0, 0}, {10, 10}});
    struct Case {
        Outline other;
        float apart;
    } cases[] = {
        {OutlineOf({{13, 2}, {5, 5}}), 3},   // beside it
        {OutlineOf({{5, 5}, {10, 10}}), 0},  // over it
        {OutlineOf({{10, 10}, {5, 5}}), 0},  // corner to corner
        {OutlineOf({{13, 14}, {5, 5}}), 5},  // off a corner, 3 across and 4 up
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
