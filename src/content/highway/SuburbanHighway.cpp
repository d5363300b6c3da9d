/*
 * Describes a suburban highway with lawns, houses, shops, sound walls and a city skyline. Each
 * segment function calls Suburb first for the ground, barrier and lamps, and then adds its own
 * features. Buildings reserve circles around themselves, so they have to be placed before the
 * trees are scattered. Houses, shops and trees come as pairs of a detailed and a plain model, the
 * plain one for viewing from afar.
 */
#include "content/highway/Backdrop.h"
#include "content/highway/Props.h"

namespace velo {
namespace {

using enum Roadside::Layer;
using Side = Roadside::Side;

constexpr Color kLawn = Rgb(0x74B84A), kDryLawn = Rgb(0x9BCB55), kLeaves = Rgb(0x4C9B3F), kTrim = Rgb(0xFAF7F0);

Roadside::Prop ShadeTree(Color leaves, uint32_t seed) {
    const auto crown = [&](int sides, int rings) {
        return Sphere(3.4f, sides, rings)
            .Roughen(0.6f, seed)
            .Move({0, 6.2f, 0})
            .Gradient(leaves.Shaded(0.72f), leaves.Shaded(1.15f));
    };
    // Scaling comes before the move, so this smaller crown ends up centred at 6.2 * 0.62 + 1 =
    // 4.84, low on one side.
    const Shape bough = crown(5, 3).Scale(0.62f).Move({2.1f, 1, 0.6f});
    // The trunk has no ends, but its top at 4 is hidden in the crown, which reaches down to about
    // 2.8. The far model does without trunk and bough.
    return {crown(6, 4) + bough + Pole(0.5f, 4, Rgb(0x77523A), 4), crown(4, 3)};
}

/// Its front is towards -x.
Roadside::Prop House(Color wall, Color roof, int storeys) {
    // Two storeys give 7.4. The storey height of 3.2 is also the step between window rows below,
    // so the two must change together.
    const float height = 1 + 3.2f * storeys;
    // The extra 2 goes below ground, so that no gap opens under a house on a slope.
    Shape shell = Block({10, height + 2, 13}, wall).Move({0, -2, 0}).ShadeDownwards(0.8f);
    Shape top = GabledRoof({11.6f, 3.6f, 14}, roof).Move({0, height, 0});
    // The gable ends face along z and take the wall's colour; the slopes keep the roof's.
    shell += top.PaintIf([](const Shape::Face& face) { return std::abs(face.Normal().z) > 0.9f; }, wall);

    // The trim is 0.5 larger than the glass each way, which leaves a frame 0.25 wide.
    const Shape window = Plate(Rectangle({2.1f, 1.9f})).Move({0, 0, -0.04f}).Paint(kTrim) + Pane({1.6f, 1.4f}, {});
    Shape house = shell + Block({1.2f, 4, 1.2f}, Rgb(0xB5604A)).Move({2, height + 0.6f, 3});
    house += Shape(window).Move({-2.4f, 2.4f, -6.5f}).Repeat(2, {4.8f, 0, 0}).Repeat(storeys, {0, 3.2f, 0});
    // Laid out on a plane at z = -5, half the house's width, and then turned a quarter so that the
    // windows land on the front at x = -5. The door uses the same route.
    house += Shape(window).Move({-4, 2.4f, -5}).Repeat(2, {8, 0, 0}).Repeat(storeys, {0, 3.2f, 0}).TurnY(90);
    house += Pane({1.6f, 2.9f}, {0, 1.45f, -5}, roof).TurnY(90);
    return {house, shell};
}

Roadside::Prop Shop(Color wall, Color awning, int storeys) {
    const float height = 2 + 3.6f * storeys;
    const Shape shell = Block({18, height + 2, 26}, wall).Move({0, -2, 0}).ShadeDownwards(0.8f) +
                        Box({18.8f, 0.9f, 26.8f}).Move({0, height, 0}).Paint(kTrim);
    Shape shop = shell + Pane({15, 1.9f}, {0, 3, -13}).Repeat(storeys, {0, 3.6f, 0});
    shop += Pane({23, 1.9f}, {0, 3, -9}).Repeat(storeys, {0, 3.6f, 0}).TurnY(90);
    // The profile starts at the front wall, x = -9, and juts out to -11.5.
    shop += Extrude({{-9, 5.2f}, {-9, 4.2f}, {-11.5f, 4}}, 24).Paint(awning);
    return {shop, shell};
}

Shape StreetLamp() {
    Shape lamp = Pole(0.24f, 11, kDarkSteel) +
                 Tube({{0, 11, 0}, {-1.2f, 12.3f, 0}, {-4.4f, 12.7f, 0}}, {0.14f}, 4).Paint(kDarkSteel);
    // The arm reaches towards -x, over the road on the right side, and Line mirrors it for the
    // left. From a post at 15.6 the lamp hangs at about 10.7, inside the barrier.
    return lamp + Box({1.7f, 0.3f, 0.7f}).Move({-4.9f, 12.65f, 0}).Paint(kTrim);
}

void Suburb(Roadside& side) {
    // No Midway is needed: the first term is the same all along the road, and Rolling repeats with
    // the segment. The lawn is flat up to 18 and 2.5 high from 36.
    side.LayLand([](Vec2 p) { return 2.5f * Beyond(p, 18, 36) + 16 * Rolling(p) * Beyond(p, 75, 260); },
                 [](const Shape::Face& face) {
                     return Lerp(kLawn, kDryLawn, Noise(face.Center().x * 0.05f, face.Center().z * 0.03f) * 2 - 0.7f);
                 });
    side.Run(kLarge,
             {{kRoadEdge, 0},
              {kRoadEdge + 0.25f, 0.4f},
              {kRoadEdge + 0.32f, 1.15f},
              {kRoadEdge + 0.7f, 1.15f},
              {kRoadEdge + 1, 0}},
             kConcrete);
    // Taller than the barrier by 0.07 and set into it, so the block shows as a coloured cap and
    // not as a separate post.
    side.Line(kDetail, Block({0.46f, 1.22f, 0.5f}, Rgb(0xF2B632)), kRoadEdge + 0.45f, 12.5f);
    side.Line(kLarge, {StreetLamp(), Pole(0.24f, 12, kDarkSteel, 3)}, 15.6f, 62.5f);
}

void AddTrees(Roadside& side, int count, Vec2 distance, Side which = Side::Both) {
    side.Scatter(
        kLarge,
        {ShadeTree(kLeaves, 1), ShadeTree(Rgb(0x6DB33F), 2), ShadeTree(Rgb(0x3E8C4C), 3), ShadeTree(Rgb(0xF2A3BC), 4)},
        {.count = count, .distance = distance, .side = which});
}

void AddBuildings(Roadside& side, const std::vector<Roadside::Prop>& kinds, float x, float spacing) {
    for (float z = spacing / 2; z < kSegmentLength; z += spacing) {
        const Vec2 lot{x + side.random.Float(-2, 2), z};
        // Left-hand buildings are turned by 180 degrees, not mirrored, which brings their -x front
        // round to face the road.
        side.Place(kLarge, side.random.Pick(kinds), lot, x < 0 ? 180 : 0);
        // The radius follows the spacing: about 11.8 for houses and 16.5 for shops set 50 apart.
        side.KeepClear(lot, spacing * 0.33f);
    }
}

void AddHouses(Roadside& side, float x) {
    AddBuildings(side,
                 {House(Rgb(0xF6E3B4), Rgb(0xB5523E), 1), House(Rgb(0xA9D0E8), Rgb(0x4E5D78), 2),
                  House(Rgb(0xF3B9A0), Rgb(0x6B4A42), 2), House(kTrim, Rgb(0x3F7F77), 1)},
                 x, kSegmentLength / 14);
}

void AddSoundWall(Roadside& side, Side which) {
    constexpr float kPanel = 12.5f;
    const Shape panel = Block({0.5f, 5.6f, kPanel}, Rgb(0xE2C9A2)).ShadeDownwards(0.85f);
    const Shape pier = Block({1, 6.3f, 1}, Rgb(0xB87F5A)).Move({0, 0, kPanel / 2});
    // The panel is as long as the spacing, so panels meet, and each pier covers the joint at its
    // panel's far end. At 18 the land has not begun to rise, which keeps the wall level. The far
    // model drops the piers.
    side.Line(kLarge, {panel + pier, panel}, 18, kPanel, which);
}

void Avenue(Roadside& side) {
    Suburb(side);
    AddHouses(side, 42);
    AddHouses(side, -42);
    // A hedge 2.3 above road level, since Run does not follow the land. The lawn is already about
    // 0.8 high there, so some 1.5 of it shows; a higher lawn would swallow it.
    side.Run(kDetail, {{24.8f, 0}, {24.8f, 2.3f}, {26.2f, 2.3f}, {26.2f, 0}}, kLeaves.Shaded(0.9f));
    AddTrees(side, 44, {21, 100});
}

void SoundWalls(Roadside& side) {
    Suburb(side);
    AddSoundWall(side, Side::Both);
    AddHouses(side, -40);
    AddTrees(side, 50, {23, 60});
}

void Park(Roadside& side) {
    Suburb(side);
    AddTrees(side, 70, {21, 130});
    side.Scatter(kDetail, {Bush(1.4f, kLeaves, 1), Bush(1.1f, Rgb(0xF0D44C), 2), Bush(1.2f, Rgb(0xE8738F), 3)},
                 {.count = 70, .distance = {17, 45}});
}

void HighStreet(Roadside& side) {
    Suburb(side);
    AddSoundWall(side, Side::Left);
    AddHouses(side, -40);
    AddBuildings(side,
                 {Shop(Rgb(0xD9785C), Rgb(0x2F9C8F), 2), Shop(Rgb(0xEADFCB), Rgb(0xE0483C), 1),
                  Shop(Rgb(0x9DB4CC), Rgb(0xF2B632), 4)},
                 46, 50);
    // Trees stop at 32, just short of the awnings, which come to 46 - 2 - 11.5 = 32.5 at the
    // nearest.
    AddTrees(side, 26, {22, 32});
}

Shape Horizon(const HighwayPlan& plan) {
    // A fixed seed gives the same skyline on each call.
    RandomSequence random(7);
    Shape city;
    for (int at = 0; at < 34; ++at) {
        // Bearings run from -22 to 27.5. Centrality is 1 at the eighteenth tower and falls to
        // about 0.11 at the first, so heights peak near 510 in the middle and sink towards 120 at
        // the edge.
        const float bearing = -22 + at * 1.5f, centrality = 1 - std::abs(at - 17) / 19.f;
        const Vec3 size{random.Float(45, 75), 110 + random.Float(90, 400) * centrality, 60};
        const Color glass = Lerp(Rgb(0x7FA6D6), Rgb(0xF0E8DC), random.Value());
        // The upper block starts at 100 and ends at size.y, overlapping the lower one. Heights
        // exceed 110, so its own height stays positive.
        Shape tower = Block({size.x, 150, size.z}, glass) + Block(size - kUp * 100.f, glass).Move({0, 100, 0});
        if (at % 3 == 0)
            tower += Block({size.x * 0.55f, 45, 35}, glass).Move({0, size.y, 0}) +
                     Pole(4, 70, glass, 3).Move({0, size.y + 45, 0});
        city += OnHorizon(tower.TurnY(random.Float(15, 50)), bearing, random.Float(1900, 2300));
    }
    const auto hill = [](uint32_t seed) { return Peak(seed).Paint(Rgb(0x62A565)); };
    return Hazed(city, plan, 0.3f, 150) +
           Hazed(Range(16, 2700, {700, 220, 300}, {1000, 360, 400}, hill), plan, 0.5f, 240) + Clouds(plan, 16, kWhite);
}

}  // namespace

HighwayPlan SuburbanHighway() {
    using enum HighwaySegmentType;
    // The two billboards are 14 wide at 26, so they begin at 19, beyond the sound wall at 18.
    // Their clearance of 10 lifts them well over its 5.6.
    return {
        .look = {.id = 1000,
                 .displayName = "Suburban",
                 .fogColor = Rgb(0xDDECF3),
                 .fogDensity = 0.0045f,
                 .skyLightColor = Rgb(0xFFF4DE),
                 .skyLightIntensity = 1.05f},
        .zenith = Rgb(0x3C8CEB),
        .lowSky = Rgb(0x9CCFF7),
        .asphalt = Rgb(0x565B68),
        .verge = Rgb(0x84868A),
        .segments = {{"Straight", Regular, Avenue},
                     {"Sound Walls", Regular, SoundWalls},
                     {"Park", Alternate, Park},
                     {"High Street", Alternate, HighStreet}},
        .signs = {{"speed-limit", {2.6f, 3.4f}, 2.6f, 16.5f},
                  {"injury-lawyer", {14, 7}, 10, 26},
                  {"doughnuts", {14, 7}, 10, -26}},
        .overheadSign = "overhead-suburban",
        .bridge = [] { return RoadBridge(kConcrete, kLawn); },
        .backdrop = Horizon,
    };
}

}  // namespace velo
