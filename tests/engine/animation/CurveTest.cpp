/*
 * Checks curves, splines and closed paths at points whose values follow from simple shapes: a
 * parabola, a straight ramp, a symmetric arch and a circle. Times and distances beyond the ends
 * are tried too, to fix how each one clamps or wraps.
 */
#include "engine/animation/BezierPath.h"
#include "engine/animation/Curve.h"
#include "engine/animation/Spline.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootingThem) {
    const Curve curve{{0, 0}, {0.1f, 0.9f}, {2, 1}, {3, 0.2f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(5), 0.2f);
    for (float time = 0; time < 3; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1.00001f);
    EXPECT_EQ(Curve{}.Evaluate(1), 0);
}

TEST(CurveTest, FollowsTangentsAndWraps) {
    // A slope of 0 at time 0 and of 4 at time 2 make the cubic exactly time squared.
    EXPECT_FLOAT_EQ((Curve{{0, 0, 0}, {2, 4, 4}}.Evaluate(1.5f)), 1.5f * 1.5f);
    for (const auto& [wrap, value] : {std::pair(Wrap::Clamp, 8.f), {Wrap::Loop, 2.f}, {Wrap::PingPong, 6.f}}) {
        // Time 3.5 is half a unit past the end: Loop goes on from 1.5, a quarter up the ramp, and
        // PingPong turns back to 2.5, three quarters up.
        EXPECT_FLOAT_EQ(Curve::Linear({{1, 0}, {3, 8}}, wrap).Evaluate(3.5f), value);
    }
}

TEST(SplineTest, RunsThroughItsNodesWithMirroredEnds) {
    const std::vector<Vec3> nodes{{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(CatmullRomPoint(nodes, 0.5f), nodes[1]);
    EXPECT_THAT(CatmullRomPoint(nodes, 0.25f), IsNear(Vec3(-0.5f, 0.625f, 0), 1e-6f));
    EXPECT_THAT(CatmullRomPoint(nodes, 0.75f), IsNear(Vec3(0.5f, 0.625f, 0), 1e-6f));
    const auto points = CatmullRomPoints(nodes, 4);
    // Two spans of four points each, and the last node.
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points.back(), nodes.back());
}

using BezierPathTest = WorldFixture;

TEST_F(BezierPathTest, FourAnchorsMakeACircleThatIsTravelledEvenly) {
    Object& object = NewObject("Path");
    object.SetPosition({0, 5, 0});
    auto& path = object.Add<BezierPath>();
    path.SetAnchors({{{10, 0, 0}}, {{0, 0, 10}}, {{-10, 0, 0}}, {{0, 0, -10}}}, true);
    EXPECT_NEAR(path.Length(), 10 * kTau, 0.05f);
    // The last angle is more than a full turn, so its distance of 70 wraps round the length of
    // about 62.8.
    for (const float angle : {0.3f, 2.f, 7.f}) {
        const Vec3 point{10 * std::cos(angle), 5, 10 * std::sin(angle)};
        EXPECT_THAT(path.PointAt(10 * angle), IsNear(point, 0.05f));
        EXPECT_THAT(path.RotationAt(10 * angle) * kForward, IsNear(Vec3(-std::sin(angle), 0, std::cos(angle)), 0.01f));
        EXPECT_NEAR(path.ClosestDistance(point + kUp), 10 * Repeat(angle, kTau), 0.05f);
    }
}

}  // namespace
}  // namespace velo
