/*
 * Describes a snowy mountain road: colours, signs, a skyline and four kinds of segment. Each
 * segment function begins with Mountain, which lays the land, rails, marker poles and low drifts,
 * and then adds its own pines, boulders or cabins on that ground. Whether a face is snow or rock
 * follows from how steeply it tilts, so reshaping the land also repaints it. Cabins reserve their
 * space before the village's pines are scattered.
 */
#include "content/highway/Backdrop.h"
#include "content/highway/Props.h"

namespace velo {
namespace {

using enum Roadside::Layer;

constexpr Color kSnow = Rgb(0xF2F6FC), kBlueSnow = Rgb(0xD9E6F7), kGranite = Rgb(0x78839A), kNeedles = Rgb(0x1F5E52);

// A normal with y above 0.62 means a slope of less than about 52 degrees. Props are later turned
// about the vertical, so the snow stays on top.
Color SnowOrRock(const Shape::Face& face) { return face.Normal().y > 0.62f ? kSnow : kGranite; }

Shape Boulder(Vec3 size, uint32_t seed) { return Rock(size, kGranite, seed).PaintFaces(SnowOrRock); }

/// Its front is towards -z.
Shape Cabin() {
    // The walls run from -2.5 to 4.5: the lower part is buried for sloping lots, and the upper
    // edge is where the gable begins.
    Shape cabin = Block({9, 7, 11}, kTimber).Move({0, -2.5f, 0}).ShadeDownwards(0.75f);
    cabin += GabledRoof({9, 4, 11}, kTimber).Move({0, 4.5f, 0});
    // The snow's underside peaks at 8.5, exactly on the ridge (4.5 + 4), and at the wall, x = 4.5,
    // lies at about 4.6, just above the roof. Changing the gable means changing this outline too.
    cabin +=
        Extrude({{-5.8f, 3.5f}, {0, 8.5f}, {5.8f, 3.5f}, {5.8f, 4.3f}, {0, 9.5f}, {-5.8f, 4.3f}}, 12.6f).Paint(kSnow);
    cabin += Pane({1.7f, 1.6f}, {2.4f, 2.6f, -5.5f}, Rgb(0xFFD36B)).Mirror() +
             Pane({1.4f, 1.4f}, {0, 5.8f, -5.5f}, Rgb(0xFFD36B));
    return cabin + Block({1.3f, 4.5f, 1.3f}, kGranite).Move({2.6f, 5.5f, 2});
}

/// `rise` is the height that the segment's own land adds.
void Mountain(Roadside& side, const std::function<float(Vec2)>& rise) {
    const auto height = [rise](Vec2 p) {
        // The first term is a bank of snow that climbs 0.8 between the road edge and 18. It
        // depends on x alone, so it needs no fading at the segment's ends.
        return 0.8f * Beyond(p, kRoadEdge, 18) + Rolling(p) * (7 * Beyond(p, 20, 70) + 42 * Beyond(p, 70, 300)) +
               rise(p) * Midway(p);
    };
    side.LayLand(height, [](const Shape::Face& face) {
        const Vec3 at = face.Center();
        // Land turns to rock sooner than boulders do, at about 44 degrees.
        return face.Normal().y < 0.72f ? kGranite.Shaded(0.85f + 0.4f * Noise(at.y, at.z))
                                       : Lerp(kSnow, kBlueSnow, Noise(at.x * 0.06f, at.z * 0.04f));
    });
    AddGuardRails(side);
    // The radius never changes; the inner profile points exist to divide the pole into bands,
    // white from 2.2 to 2.8 and red elsewhere.
    const auto stripe = [](int ring, int) { return ring == 1 ? kWhite : Rgb(0xE8402F); };
    side.Line(kDetail,
              Lathe({{0.11f, 0}, {0.11f, 2.2f}, {0.11f, 2.8f}, {0.11f, 3.5f}}, 3, {.capped = false, .paint = stripe}),
              15.2f, 25);
    side.Scatter(kDetail, {Bush(1, kSnow, 1).Paint(kSnow).Scale({2.2f, 1, 2.4f}), Boulder({2.6f, 1.8f, 2.2f}, 2)},
                 {.count = 60, .distance = {18, 40}});
}

void AddPines(Roadside& side, int count, Vec2 distance, Roadside::Side which = Roadside::Side::Both) {
    const Color laden = kSnow.Shaded(1.25f);
    side.Scatter(kLarge,
                 {LadenConifer(13, kNeedles, laden, 1), LadenConifer(17, kNeedles, laden, 5),
                  LadenConifer(11, Rgb(0x2B7058), laden, 9)},
                 {.count = count, .distance = distance, .side = which});
}

void Pass(Roadside& side) {
    Mountain(side, [](Vec2) { return 0.f; });
    AddPines(side, 120, {21, 150});
    side.Scatter(kLarge, {Boulder({8, 6, 7}, 3), Boulder({5, 5, 6}, 4)}, {.count = 14, .distance = {23, 80}});
}

void PineForest(Roadside& side) {
    Mountain(side, [](Vec2 p) { return 10 * Beyond(p, 25, 90); });
    AddPines(side, 190, {20, 90});
}

void RockCut(Roadside& side) {
    // The walls rise 12 to 32 within 16 units. At 32 the average normal has a y near 0.45, below
    // Mountain's 0.72, so the cut shows as granite. Tripling x makes the crest more ragged across
    // the road without disturbing the repeat along it.
    Mountain(side, [](Vec2 p) { return (12 + 20 * Rolling({p.x * 3, p.y})) * Beyond(p, 18, 34); });
    // Starts at 38, beyond the top of the wall at 34; the boulders below sit on its face.
    AddPines(side, 60, {38, 70});
    side.Scatter(kLarge, {Boulder({7, 9, 10}, 5), Boulder({6, 6, 7}, 6)}, {.count = 34, .distance = {21, 26}});
}

void Village(Roadside& side) {
    Mountain(side, [](Vec2) { return 0.f; });
    for (int at = 0; at < 9; ++at) {
        // Sides alternate and z runs from 70 to 430, so cabins on the same side are 90 apart.
        const Vec2 lot{(at % 2 == 0 ? 1 : -1) * side.random.Float(28, 44), 70.f + 45 * at};
        // The sign of x turns each front partly towards the road, on either side.
        side.Place(kLarge, Cabin(), lot, Sign(lot.x) * side.random.Float(15, 45));
        // The circle is shifted 8 towards the approaching rider and so keeps pines from hiding the
        // front. It must precede AddPines; what Mountain has already scattered is unaffected.
        side.KeepClear(lot - Vec2{0, 8}, 18);
    }
    AddPines(side, 100, {22, 130});
}

Shape Horizon(const HighwayPlan& plan) {
    const auto peak = [](uint32_t seed) {
        return Peak(seed).PaintFaces([](const Shape::Face& face) {
            // Tilting the limit by the normal makes the snow line uneven: a face with normal x =
            // 0.4 is white above 0.12, one with -0.4 above 0.52.
            return face.Center().y + 0.5f * face.Normal().x > 0.32f ? kWhite : Rgb(0x8496BA);
        });
    };
    return Hazed(Range(14, 1900, {450, 360, 350}, {650, 640, 450}, peak), plan, 0.12f, 230) +
           Hazed(Range(13, 2700, {700, 650, 400}, {900, 1000, 500}, peak), plan, 0.4f, 400) + Clouds(plan, 8, kWhite);
}

}  // namespace

HighwayPlan SnowMountainHighway() {
    using enum HighwaySegmentType;
    // RoadBridge needs colours, so a lambda wraps it into the function without arguments that the
    // plan holds.
    return {
        .look = {.id = 1002,
                 .displayName = "Snow Mountain",
                 .fogColor = Rgb(0xDCE9F8),
                 .fogDensity = 0.0047f,
                 .skyLightColor = Rgb(0xFFFAF0),
                 .skyLightIntensity = 0.9f},
        .zenith = Rgb(0x2F6FD6),
        .lowSky = Rgb(0x8FBDF2),
        .asphalt = Rgb(0x4C566B),
        .verge = Rgb(0xDDE6F2),
        .segments = {{"Straight", Regular, Pass},
                     {"Pine Forest", Regular, PineForest},
                     {"Rock Cut", Alternate, RockCut},
                     {"Village", Alternate, Village}},
        .signs = {{"speed-limit", {2.6f, 3.4f}, 3, 16.5f},
                  {"ice", {3.8f, 3.8f}, 3, -16.8f},
                  {"ski-lodge", {9, 4.5f}, 4, 20}},
        .overheadSign = "overhead-snow",
        .bridge = [] { return RoadBridge(Rgb(0xB5483A), kSnow); },
        .backdrop = Horizon,
    };
}

}  // namespace velo
