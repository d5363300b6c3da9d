/*
 * Dresses the four segments of the desert highway and gathers them, with colours, signs, bridge
 * and horizon, into one plan. Each segment's function calls Desert for the land, guard rails,
 * power line and scrub they have in common, then adds its own landmarks. The plan holds pointers
 * to these functions, so nothing is modelled until its user calls them. Oasis and AddStationSign
 * both work from kStation and have to agree on it.
 */
#include "content/highway/Backdrop.h"
#include "content/highway/Props.h"
#include "content/highway/Signs.h"

namespace velo {
namespace {

using enum Roadside::Layer;
using Side = Roadside::Side;

constexpr Color kSand = Rgb(0xEBB56E), kPaleSand = Rgb(0xF4CD8E), kRedRock = Rgb(0xC9613A), kPaleRock = Rgb(0xE8935A);
constexpr Color kCactus = Rgb(0x4E9147), kStationRed = Rgb(0xE03A2F), kStationWhite = Rgb(0xFBF3E4);
constexpr Vec2 kStation{36, 250};

Shape Saguaro(float leftArm, float rightArm) {
    const auto arm = [](float side, float height) {
        return Tube({{0, height, 0},
                     {side * 1.25f, height + 0.3f, 0},
                     {side * 1.4f, height + 2.1f, 0},
                     {side * 1.4f, height + 2.4f, 0}},
                    {0.3f, 0.36f, 0.34f, 0.12f}, 4);
    };
    Shape cactus = Lathe({{0.46f, -0.5f}, {0.54f, 6.1f}, {0, 6.8f}}, 5, {.capped = false});
    cactus += arm(-1, leftArm) + arm(1, rightArm);
    return cactus.Gradient(kCactus.Shaded(0.8f), Rgb(0x7DB855)).Smooth(100);
}

/// A flat-topped hill of radius 1 and height 1, in bands of rock above a skirt of scree.
Shape Mesa(uint32_t seed) {
    // The profile below has six points and so five rings, one for each colour here. The index is
    // not checked, so a point added there needs a colour added here.
    const auto band = [](int ring, int) { return std::array{kSand, kRedRock, kPaleRock, kRedRock, kPaleRock}[ring]; };
    Shape mesa = Lathe({{1, -0.1f}, {0.66f, 0.36f}, {0.61f, 0.62f}, {0.57f, 0.7f}, {0.55f, 0.96f}, {0.45f, 1}}, 8,
                       {.paint = band});
    // Pulls each point in or out by an amount that depends on its bearing alone, so a cleft runs
    // from foot to top. The seed picks the row of noise; the remainder keeps it small enough for a
    // float to hold the half added to it.
    const auto cleft = [seed](Vec3 p) {
        const float reach =
            0.7f + 0.6f * Noise(std::atan2(p.x, p.z) * 1.7f + 0.3f, static_cast<float>(seed % 997) + 0.5f);
        return Vec3{p.x * reach, p.y, p.z * reach};
    };
    return mesa.RemoveUnderside().Deform(cleft).Roughen(0.02f, seed);
}

Shape Hoodoo(uint32_t seed) {
    const auto band = [](int ring, int) { return ring % 2 == 0 ? kRedRock : kPaleRock; };
    return Lathe({{4, -1}, {2.4f, 4}, {2.8f, 7}, {1.5f, 12}, {2.8f, 13.5f}, {2, 15.5f}}, 5, {.paint = band})
        .Roughen(0.6f, seed);
}

void AddPowerLine(Roadside& side) {
    constexpr float kSpacing = 50, kHeight = 12.5f;
    Shape pole = Pole(0.3f, kHeight + 0.8f, kTimber) + Box({4.4f, 0.3f, 0.25f}).Move({0, kHeight, 0}).Paint(kTimber);
    side.Line(kLarge, pole, 18, kSpacing, Side::Left);
    std::vector<Vec3> sag;
    // The wire hangs in a parabola, 12.7 high at both poles and 11.45 half way. Equal ends exactly
    // one spacing apart let each span meet the next.
    for (const float t : Steps(0, 1, 4)) sag.emplace_back(1.9f, kHeight + 0.2f - 5 * t * (1 - t), t * kSpacing);
    side.Line(kDetail, Tube(sag, {0.06f}, 3).Mirror().Paint(Rgb(0x4A3B38)), 18, kSpacing, Side::Left);
}

/// `rise` is the height that the segment's own land adds.
void Desert(Roadside& side, const std::function<float(Vec2)>& rise) {
    const auto height = [rise](Vec2 p) {
        // The rolling land is the same in every segment. Only `rise` differs, and only `rise` is
        // weighted by Midway.
        return Rolling(p) * (3 * Beyond(p, 18, 60) + 12 * Beyond(p, 70, 300)) + rise(p) * Midway(p);
    };
    side.LayLand(height, [](const Shape::Face& face) {
        const Vec3 at = face.Center();
        // Faces steeper than about 37 degrees show bare rock. Its colour follows height alone, red
        // at 0, pale at 7 and red again at 14, so the strata run level from face to face.
        if (face.Normal().y < 0.8f) return Lerp(kRedRock, kPaleRock, PingPong(at.y / 7, 1));
        return Lerp(kSand, kPaleSand, Noise(at.x * 0.04f, at.z * 0.02f) * 2 - 0.6f);
    });
    AddGuardRails(side);
    AddPowerLine(side);
    side.Scatter(kDetail,
                 {Bush(1, Rgb(0xA7A254), 1), Bush(0.8f, Rgb(0x8A9A4E), 2), Rock({2, 1.2f, 1.6f}, kPaleRock, 3)},
                 {.count = 110, .distance = {16.5f, 70}, .scale = {0.6f, 1.4f}});
    side.Scatter(kDetail, {Tuft(6, 1.7f, 0.2f, 40, kCactus, Rgb(0xB5CF7A))}, {.count = 24, .distance = {16.5f, 30}});
}

void AddCacti(Roadside& side, int count, float furthest) {
    // The second shape of each prop is its simple form for the distance, here a bare three-sided
    // trunk without arms.
    const Shape trunk = Pole(0.6f, 6.6f, kCactus, 3);
    side.Scatter(kLarge, {{Saguaro(2.2f, 3.1f), trunk}, {Saguaro(3.3f, 1.9f), trunk}},
                 {.count = count, .distance = {19, furthest}});
}

void AddButtes(Roadside& side, int count) {
    side.Scatter(kLarge, {Mesa(1).Scale({46, 30, 60}), Mesa(2).Scale({34, 38, 36}), Mesa(3).Scale({60, 24, 44})},
                 {.count = count, .distance = {105, 260}});
}

void OpenDesert(Roadside& side) {
    Desert(side, [](Vec2) { return 0.f; });
    AddCacti(side, 30, 110);
    AddButtes(side, 6);
    side.Scatter(kLarge, {Rock({7, 4, 6}, kRedRock, 5), Rock({4, 4, 5}, kPaleRock, 6)},
                 {.count = 14, .distance = {24, 100}});
}

void Canyon(Roadside& side) {
    // The walls rise between 25 and 44, so the cacti below stop at 24 and the rocks, from 21 to
    // 28, gather at the foot.
    Desert(side, [](Vec2 p) { return (13 + 22 * Rolling({p.x * 3, p.y})) * Beyond(p, 25, 44); });
    AddCacti(side, 10, 24);
    side.Scatter(kLarge, {Rock({7, 6, 8}, kRedRock, 7), Rock({5, 7, 5}, kPaleRock, 8)},
                 {.count = 26, .distance = {21, 28}});
}

void Hoodoos(Roadside& side) {
    Desert(side, [](Vec2 p) { return 4 * Rolling(p * 2.f) * Beyond(p, 25, 60); });
    side.Scatter(kLarge, {Hoodoo(1), Hoodoo(2), Hoodoo(3)},
                 {.count = 22, .distance = {24, 110}, .scale = {0.8f, 1.7f}});
    AddCacti(side, 16, 70);
    AddButtes(side, 3);
}

/// Its forecourt is towards -x.
Shape FillingStation() {
    Shape station = Floor({36, 70}).Move({-2, 0.06f, 0}).Paint(Rgb(0xB9A795));
    station += Block({11, 5.5f, 22}, kStationWhite).Move({10, 0, 0}).ShadeDownwards(0.85f);
    station += Box({12, 1.1f, 23}).Move({10, 5.8f, 0}).Paint(kStationRed);
    // The panes are laid out facing -z and then turned to face the forecourt. Their z of -5.5
    // becomes an x of -5.5, and the move by 10 brings them to 4.5, the front wall of a block 11
    // wide centred on 10.
    station += Pane({4.4f, 2.8f}, {-6, 2.4f, -5.5f}).Repeat(3, {6, 0, 0}).TurnY(90).Move({10, 0, 0});
    station += Pane({6, 2.6f}, {10, 2.6f, -11});
    station += Box({13, 1.3f, 26}, 0.2f).Move({-8, 7.4f, 0}).Paint(kStationWhite);
    station += Box({13.2f, 0.5f, 26.2f}).Move({-8, 7.4f, 0}).Paint(kStationRed);
    Shape island = Pole(0.4f, 7, kStationWhite) + Block({2, 0.3f, 6}, kConcrete);
    island += (Block({1, 2.3f, 1.2f}, kStationRed) + Pane({0.7f, 0.6f}, {0, 1.7f, -0.6f}, kStationWhite))
                  .Move({0, 0, -1.8f})
                  .Repeat(2, {0, 0, 3.6f});
    station += island.Move({-8, 0, -8}).Repeat(3, {0, 0, 8});
    Shape tower = Lathe({{3.2f, 11}, {3.2f, 16}, {0, 18}}, 8).Paint(Rgb(0x6FB7B7));
    tower += Rod({3.4f, 0, 0}, {2.4f, 11, 0}, 0.22f, 4).RepeatAround(4).Paint(kDarkSteel);
    return station + tower.Move({14, 0, 26});
}

void Oasis(Roadside& side) {
    // Comes before anything is scattered, so that the scrub, cacti and buttes all respect it.
    side.KeepClear(kStation, 42);
    // Cancels the 3 * Rolling term in Desert, since both use the same Beyond range. Where Midway
    // is 1 this leaves the station's side level out to x = 80. A change to either term has to be
    // made in both.
    Desert(side, [](Vec2 p) { return -3 * Rolling(p) * Beyond(p, 18, 60) * (p.x > 0 && p.x < 80 ? 1 : 0); });
    side.Place(kLarge, FillingStation(), kStation);
    AddCacti(side, 24, 100);
    AddButtes(side, 4);
}

void AddStationSign(Object& scenery) {
    Object& sign = scenery.AddChild("Station Sign", {0, 0, kStation.y - 42});
    BuildSign(sign, {"fuel", {8, 8}, 9, 21});
}

Shape RockArch() {
    std::vector<Vec3> span;
    // The arc runs 12 degrees past level at each end, which sinks the feet about 4.4 below the
    // road so that no gap shows. Its nine steps give ten points, one for each radius in the Tube
    // below.
    for (const Vec2& point : Arc({}, 25, -12, 192, 9)) span.emplace_back(point.x, point.y * 0.85f, 0);
    Shape arch = Tube(span, {9, 7, 5.5f, 4.5f, 3.6f, 3.4f, 4.2f, 5.5f, 7, 9}, 6).Scale({1, 1, 1.5f}).Roughen(1.1f);
    return arch.PaintFaces(
        [](const Shape::Face& face) { return Lerp(kRedRock, kPaleRock, PingPong(face.Center().y / 6, 1)); });
}

Shape Horizon(const HighwayPlan& plan) {
    const auto ridge = [](uint32_t seed) { return Peak(seed).Paint(Rgb(0xC07A78)); };
    // The further ring gets the heavier veil, 0.6 against 0.28, which sets the two apart in depth.
    return Hazed(Range(15, 1900, {200, 170, 160}, {430, 330, 260}, Mesa), plan, 0.28f, 190) +
           Hazed(Range(14, 2700, {600, 260, 300}, {900, 440, 400}, ridge), plan, 0.6f, 260) +
           Clouds(plan, 11, Rgb(0xFFF3DF));
}

}  // namespace

// The order of the segments matters: the first also serves as the approach behind the start and as
// the still highway, both of which leave out its extras and signs.
HighwayPlan DesertHighway() {
    using enum HighwaySegmentType;
    return {
        .look = {.id = 1001,
                 .displayName = "Desert",
                 .fogColor = Rgb(0xFBDCAE),
                 .fogDensity = 0.0045f,
                 .skyLightColor = Rgb(0xFFE6BE),
                 .skyLightIntensity = 1.05f},
        .zenith = Rgb(0x3F8FDC),
        .lowSky = Rgb(0xA9D3E6),
        .asphalt = Rgb(0x5B555C),
        .verge = Rgb(0xC9A070),
        .segments = {{"Straight", Regular, OpenDesert},
                     {"Hoodoos", Regular, Hoodoos},
                     {"Canyon", Alternate, Canyon},
                     {"Filling Station", Alternate, Oasis, AddStationSign}},
        .signs = {{"speed-limit", {2.6f, 3.4f}, 2.6f, 16.5f},
                  {"last-fuel", {7, 3.5f}, 3, 19},
                  {"cactus-motel", {14, 7}, 5, -27}},
        .overheadSign = "overhead-desert",
        .bridge = RockArch,
        .backdrop = Horizon,
    };
}

}  // namespace velo
