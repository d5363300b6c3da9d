/*
 * Checks the geometry of the shape builders by summing over their faces: solids must be closed and
 * enclose the expected volume, flat figures must face the right way, and smoothing must not round
 * off a box.
 */
#include "content/kit/Solids.h"
#include "support/WorldFixture.h"

namespace velo {
namespace {

// Its area is 2 x 1 + 1 x 2 = 4, so a depth of 2 gives the volume 8 below.
const Outline kLetterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

TEST(Solids, AreClosedAndFaceOutwards) {
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({2, 2, 2}, 0.1f), 7.885f},
        {"reflected", Box({1, 2, 3}).Scale({-2, 1, 1}), 12},
        {"mirrored", Box({1, 1, 1}).Move({2, 0, 0}).Mirror(), 2},
        {"concave", Extrude(kLetterL, 2), 8},
        {"concave, the other way round", ExtrudeSideways({kLetterL.rbegin(), kLetterL.rend()}, 2), 8},
        {"concave and bevelled", ExtrudeUp(kLetterL, 2, 0.1f), 7.9f},
        {"cone", Cone(1, 3, 64), kPi},
        {"sphere", Sphere(1, 64, 32), 4 * kPi / 3},
        {"capsule", Capsule(1, 10, 64), 29},
        {"torus", Torus(2, 1, 64, 32), kPi * kPi},
        {"upright rod", Rod({0, 4, 0}, {0, 0, 0}, 1, 64), 4 * kPi},
    };
    for (const auto& [name, shape, volume] : cases) {
        Vec3 gap;
        float enclosed = 0;
        for (const Shape::Face& face : shape.Faces()) {
            // The area vectors of a closed surface cancel out, so what is left over tells of a
            // hole or a flipped face.
            gap += face.Area();
            // Each face adds a signed volume. For a 1 x 2 x 3 box about the origin each gives 1,
            // in all 6; a solid turned inside out would give -6.
            enclosed += Dot(face.Center(), face.Area()) / 3;
            EXPECT_GT(Dot(face.corners[0].normal, face.Normal()), 0.99f) << name;
        }
        EXPECT_THAT(gap, IsNear(kZero, 1e-3f)) << name;
        // The margin of 1% leaves room for round shapes being built from flat faces.
        EXPECT_NEAR(enclosed, volume, volume * 0.01f) << name;
    }
}

TEST(Solids, FlatFiguresFaceTheRiderOrTheSky) {
    const std::pair<Shape, Vec3> cases[] = {
        {Plate(kLetterL), -kForward},
        {Panel({1, 1}), -kForward},
        {Floor({1, 1}), kUp},
        {Terrain(Steps(0, 2, 2), Steps(0, 2, 2), [](Vec2) { return 1.f; }), kUp},
    };
    for (const auto& [shape, normal] : cases) {
        // Without faces the loop below would check nothing and pass.
        ASSERT_FALSE(shape.Faces().empty());
        for (const Shape::Face& face : shape.Faces()) EXPECT_THAT(face.Normal(), IsNear(normal, 1e-4f));
    }
}

TEST(Solids, SmoothingSharesVerticesButKeepsSharpEdges) {
    const MeshPtr mesh = (Cylinder(1, 1, 12).Smooth() + Box(kOne).Smooth().Move({5, 0, 0}).Slot(2)).Finish();
    ASSERT_EQ(mesh->submeshes.size(), 3u);
    // At most four vertices for each of the cylinder's 12 sides, and 24 for the box: four corners
    // on each of six faces, none shared.
    EXPECT_LE(mesh->vertices.size(), 4 * 12 + 24u);
    for (const uint32_t index : mesh->submeshes[2]) {
        const Vec3 normal = glm::abs(mesh->vertices[index].normal);
        // The parts of a unit normal add up to 1 only along an axis; one blended at a corner would
        // give about 1.73.
        EXPECT_FLOAT_EQ(normal.x + normal.y + normal.z, 1);
    }
}

}  // namespace
}  // namespace velo
