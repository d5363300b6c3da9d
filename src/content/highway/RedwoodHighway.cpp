/*
 * Dresses the roadside of a redwood forest and hands it over as a HighwayPlan made of colours,
 * signs and functions. Each segment function calls Forest first, because that lays the ground
 * whose height later placements read, and then adds its own trees, rocks or logs. Land that
 * belongs to one segment goes in through `rise`, which Forest fades out at the segment's ends so
 * that neighbours still join. The light shafts are separate child objects with a mesh and material
 * shared by every shaft, while the rest of the scenery is merged by Roadside.
 */
#include "content/highway/Backdrop.h"
#include "content/highway/Props.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Billboard.h"

namespace velo {
namespace {

using enum Roadside::Layer;

constexpr Color kBark = Rgb(0x9A4B2E), kHeartwood = Rgb(0xE3B077), kMoss = Rgb(0x5C8F3A), kDuff = Rgb(0x77603A),
                kCanopy = Rgb(0x2A6B3F);

/// Furrowed: its sides are lighter and darker by turns.
Shape Trunk(const std::vector<Vec2>& profile, int sides) {
    const auto furrow = [](int, int side) { return kBark.Shaded(side % 2 == 0 ? 1 : 0.86f); };
    return Lathe(profile, sides, {.capped = false, .paint = furrow});
}

// The near model has a rough eight-sided trunk and two tiers of boughs, the far one four sides and
// a single tier. The trunk is open at the top, so a tier must close over its end at 48: the near
// tiers span 34 to 58 and 48 to 72, the far one 36 to 60. The foot starts at -1.5 to stay buried
// where the land slopes.
Roadside::Prop Giant(float radius, uint32_t seed) {
    const auto boughs = [&](float reach, float from, int sides) {
        return Lathe({{0, from + 3}, {reach, from}, {0, from + 24}}, sides)
            .Roughen(1.8f, seed)
            .Gradient(kCanopy.Shaded(0.75f), kMoss);
    };
    Shape tree =
        Trunk({{radius * 1.7f, -1.5f}, {radius * 1.12f, 3}, {radius, 10}, {radius * 0.6f, 48}}, 8).Roughen(0.3f, seed);
    tree += boughs(13, 34, 6) + boughs(10, 48, 5);
    return {tree, Trunk({{radius * 1.25f, -1.5f}, {radius * 0.6f, 48}}, 4) + boughs(13, 36, 4)};
}

/// Lying along x.
Shape Log(float radius, float length) {
    const Shape end = Plate(Oval(Vec2{radius * 2}, 8)).TurnY(-90).Move({length / 2, 0, 0}).Paint(kHeartwood);
    Shape log = Trunk({{radius, -length / 2}, {radius, length / 2}}, 8).TurnZ(90);
    // Tested after the turn onto x, so the moss lands on faces within about 37 degrees of straight
    // up in the log's final pose.
    return log.PaintIf([](const Shape::Face& face) { return face.Normal().y > 0.8f; }, kMoss) + Shape(end).Mirror();
}

/// `rise` is the height that the segment's own land adds.
void Forest(Roadside& side, int giants, const std::function<float(Vec2)>& rise) {
    // Both ends of a segment must have the same height. Rolling repeats over the segment's length,
    // and Midway brings `rise` to 0 at the ends. Up to 18 from the centre line the shared part is
    // flat; from 240 outwards it is 35 * Rolling.
    const auto height = [rise](Vec2 p) {
        return Rolling(p) * (5 * Beyond(p, 18, 60) + 30 * Beyond(p, 60, 240)) + rise(p) * Midway(p);
    };
    side.LayLand(height, [](const Shape::Face& face) {
        return Lerp(kDuff, kMoss, Noise(face.Center().x * 0.09f, face.Center().z * 0.05f) * 3 - 0.7f);
    });
    for (const float y : {0.45f, 1.0f}) {
        side.Run(kLarge, {{kRoadEdge, y}, {kRoadEdge, y + 0.3f}, {kRoadEdge + 0.25f, y + 0.3f}, {kRoadEdge + 0.25f, y}},
                 Rgb(0xB98553));
    }
    // Half the post's width is 0.225, so its near face is at 0.225 beyond the road edge and bites
    // slightly into the rails, whose backs are at 0.25. A spacing of 6.25 divides 500 exactly,
    // which keeps the rhythm across segment joints.
    side.Line(kDetail, Block({0.45f, 1.55f, 0.45f}, kTimber.Shaded(0.8f)), kRoadEdge + 0.45f, 6.25f);
    // Even the widest base stays behind the barrier at 14: 3.4 * 1.7 at the largest scale of 1.3
    // reaches about 7.5, and 24 - 7.5 = 16.5.
    side.Scatter(kLarge, {Giant(2.6f, 1), Giant(3.4f, 2), Giant(2, 3)}, {.count = giants, .distance = {24, 130}});
    side.Scatter(kDetail, {Tuft(7, 2.6f, 0.4f, 55, kCanopy, Rgb(0x8FD14F))},
                 {.count = 80, .distance = {17, 38}, .scale = {0.8f, 1.5f}});
    side.Scatter(kDetail, {Bush(1.8f, kMoss, 1), Bush(2.2f, kCanopy.Shaded(1.2f), 2)},
                 {.count = 40, .distance = {19, 55}});
}

void AddSaplings(Roadside& side, int count) {
    side.Scatter(kLarge, {Conifer(14, kCanopy, Rgb(0x79B548), 1), Conifer(20, kCanopy, kMoss, 4)},
                 {.count = count, .distance = {22, 90}});
}

void Grove(Roadside& side) {
    Forest(side, 64, [](Vec2) { return 0.f; });
    AddSaplings(side, 20);
}

void Gully(Roadside& side) {
    Forest(side, 54, [](Vec2 p) { return 13 * Beyond(p, 18, 52); });
    const auto mossy = [](const Shape::Face& face) { return face.Normal().y > 0.6f; };
    side.Scatter(kLarge, {Rock({6, 5, 7}, Rgb(0x858F88), 1).PaintIf(mossy, kMoss)},
                 {.count = 26, .distance = {20, 36}});
}

void FallenGiants(Roadside& side) {
    Forest(side, 40, [](Vec2) { return 0.f; });
    const Shape stump = Trunk({{4.4f, -1}, {3.1f, 1.6f}, {2.9f, 4}}, 8) +
                        Plate(Oval(Vec2{5.8f}, 8)).TurnX(90).Move({0, 4, 0}).Paint(kHeartwood);
    // The yaw is random, so a log may point straight at the road. At scale 1.3 its half length is
    // 14.3, which from 30 leaves its end at 15.7, still beyond the barrier. Raising the axis by
    // 1.4 with a radius of 2 sinks the log 0.6 into the ground.
    side.Scatter(kLarge, {Log(2, 22).Move({0, 1.4f, 0}), stump}, {.count = 20, .distance = {30, 60}});
    AddSaplings(side, 24);
}

void Glade(Roadside& side) {
    Forest(side, 24, [](Vec2) { return 0.f; });
    AddSaplings(side, 70);
    side.Scatter(kDetail, {Bush(1.3f, Rgb(0xE57FB4), 3), Bush(1, Rgb(0xF5E9A8), 4)},
                 {.count = 44, .distance = {17, 36}});
}

void AddShaftsOfLight(Object& scenery) {
    static const MeshPtr shaft = [] {
        Shape half;
        half.AddQuad({0, 0, 0}, {0, 22, 0}, {3.5f, 22, 0}, {4.5f, 0, 0});
        half.AddQuad({0, 22, 0}, {0, 55, 0}, {2, 55, 0}, {3.5f, 22, 0});
        // Additive blending makes black invisible, so the glow fades from this one corner to
        // nothing at the others. The exact comparison works because the corners still hold their
        // literal positions; paint before mirroring and tilting.
        half.PaintCorners([](const Vertex& corner) {
            return corner.position == Vec3{0, 22, 0} ? Rgb(0x5A5630) : kBlack;
        });
        return half.Mirror().TurnZ(-24).TwoSided().Finish();
    }();
    static const MaterialPtr light = MakeMaterial("Additive");
    for (int at = 0; at < 5; ++at) {
        Object& beam = scenery.AddChild("Shaft of Light", {at % 2 == 0 ? -11 : 24, 0, 45 + 100 * at});
        beam.Add<MeshRenderer>(shaft, light);
        beam.Add<BillboardedTree>();
    }
}

Shape LogBridge() {
    const Shape stump = Trunk({{5.5f, -1}, {3.8f, 3}, {3.4f, 12}}, 8).Move({22, 0, 0}).Mirror();
    // The log must cover the stumps' open tops at 12. Its 3 degree tilt moves the axis by about
    // 1.15 at x = 22, so over the higher stump its underside is near 14.75 - 3 = 11.75, just
    // inside the wood.
    return stump + Log(3, 64).TurnZ(3).Move({0, 13.6f, 0});
}

Shape Horizon(const HighwayPlan& plan) {
    const auto tree = [](uint32_t) {
        return Lathe({{1, 0}, {0.75f, 0.4f}, {0, 1}}, 4, {.capped = false}).Paint(kCanopy);
    };
    const auto hill = [](uint32_t seed) { return Peak(seed).Paint(kCanopy); };
    return Hazed(Range(130, 1500, {45, 230, 45}, {70, 400, 70}, tree), plan, 0.66f, 420) +
           Hazed(Range(14, 2600, {700, 550, 300}, {1000, 800, 400}, hill), plan, 0.8f, 600);
}

}  // namespace

HighwayPlan RedwoodHighway() {
    using enum HighwaySegmentType;
    // The functions are stored here, not run. Glade gives no fourth entry and so gets no light
    // shafts. A sign's x is its middle, so half its width must still clear the barrier: the
    // campground board starts at 18.6 - 3.5 = 15.1.
    return {
        .look = {.id = 1003,
                 .displayName = "Redwood Forest",
                 .fogColor = Rgb(0xC5E0B0),
                 .fogDensity = 0.0052f,
                 .skyLightColor = Rgb(0xFFF2C4),
                 .skyLightIntensity = 1.1f},
        .zenith = Rgb(0x6DBBD0),
        .lowSky = Rgb(0xC2E5C8),
        .asphalt = Rgb(0x545A5B),
        .verge = Rgb(0x7A6C48),
        .segments = {{"Straight", Regular, Grove, AddShaftsOfLight},
                     {"Gully", Regular, Gully, AddShaftsOfLight},
                     {"Fallen Giants", Alternate, FallenGiants, AddShaftsOfLight},
                     {"Glade", Alternate, Glade}},
        .signs = {{"speed-limit", {2.6f, 3.4f}, 2.6f, 16.5f},
                  {"falling-cones", {3.8f, 3.8f}, 2.6f, -16.8f},
                  {"campground", {7, 3.5f}, 2.6f, 18.6f}},
        .overheadSign = "overhead-redwood",
        .bridge = LogBridge,
        .backdrop = Horizon,
    };
}

}  // namespace velo
