/*
 * Generates the meshes of a bike from its measures, in the bike's own space with the road at y = 0
 * and the nose to -z. Chassis and fork are built as a left half, mirrored, and then joined by
 * whatever lies on the centre line. Painted shells carry livery coordinates, while the matte and
 * chrome helpers set a plain colour and the material slot. Wheels are made about their axle and
 * left for the caller to place, whereas engines come out already in position.
 */
#include "content/bikes/BikeDesign.h"
#include "content/kit/Solids.h"

namespace velo {
namespace {

using enum BikeDesign::Kind;

constexpr Color kRubber = Rgb(0x202126), kFrame = Rgb(0x353842), kSteel = Rgb(0xDDE2EA);

// One oval cut across the bike: where it lies along z, the height of its centre, and its size.
struct Section {
    float z, y, width, height;
};

/// A rounded shell from front to back, with the livery wrapped from its top to its underside.
Shape Pod(const std::vector<Section>& sections) {
    std::vector<Ring> rings;
    rings.reserve(sections.size());
    for (const auto& [z, y, width, height] : sections)
        rings.push_back(AcrossZ(Oval({width, height}, 10, 0.25f), {0, y, z}));
    // At least one section is needed, and the first and last must differ in z for the lengthwise
    // coordinate to be defined.
    const Section first = sections.front(), last = sections.back();
    return Loft(rings).Smooth(60).MapTexture([=](Vec3 p) {
        // 0 at the front section and 1 at the rear one.
        const float along = InverseLerp(first.z, last.z, p.z);
        // The angle from straight up, over half a turn: 0 on top, 0.5 level with the centre line,
        // 1 underneath. abs() gives both flanks the same picture. The centre line runs straight
        // from the first section to the last, whatever the heights between them.
        return Vec2{std::atan2(std::abs(p.x), p.y - Lerp(first.y, last.y, along)) / kPi, along};
    });
}

/// An arc over a wheel, between angles that run from the back (0) over the top.
Shape Fender(Vec3 axle, float radius, float width, float from, float to) {
    // The outer arc runs forwards and the inner one back again, so that together they close into a
    // single loop 0.045 thick.
    const Outline side = Joined({Arc({}, radius + 0.045f, from, to, 6), Arc({}, radius, to, from, 6)});
    // Every point maps to the same spot of the livery, which gives the fender one flat colour from
    // the paint job.
    return ExtrudeSideways(side, width, 0.015f).Smooth().MapTexture([](Vec3) { return Vec2{0.3f, 0.95f}; }).Move(axle);
}

// The slot decides which entry of the renderer's material list is used, so these parts keep their
// colour whatever the paint job.
Shape Matte(Shape shape, Color color) { return shape.Smooth(65).Paint(color).Slot(kMatteSlot); }
Shape Chrome(Shape shape) { return shape.Smooth(65).Paint(kSteel).Slot(kChromeSlot); }

Shape Bodywork(const BikeDesign& d) {
    const float seat = d.SeatHeight(), top = d.head.y, z = d.head.z;
    // A scooter shares nothing with the shells below: it has a rear body, a front shield and a
    // footboard.
    if (d.kind == Scooter) {
        return Pod({{0.02f, 0.52f, 0.24f, 0.44f},
                    {0.4f, 0.54f, 0.46f, 0.5f},
                    {0.85f, 0.6f, 0.56f, 0.46f},
                    {1.1f, 0.72f, 0.22f, 0.26f}}) +
               Pod({{z - 0.2f, 0.7f, 0.16f, 0.5f}, {z - 0.06f, 0.65f, 0.54f, 0.78f}, {z, 0.65f, 0.52f, 0.76f}}) +
               Matte(Box({0.46f, 0.07f, 0.62f}, 0.02f).Move({0, 0.28f, -0.16f}), kFrame);
    }
    // Scales widths only. The widest part of the tank, 0.4, becomes 0.46 on a cruiser and 0.28 on
    // a dirt bike.
    const float girth = d.kind == Dirt ? 0.7f : d.kind == Cruiser ? 1.15f : d.kind == Chopper ? 0.8f : 1;
    // The tank starts at the steering head and falls to the seat, its middle section halfway
    // between the two heights, so it fits any pair of them.
    Shape body = Pod({{z + 0.03f, top - 0.08f, 0.14f, 0.14f},
                      {z + 0.16f, top - 0.08f, 0.38f * girth, 0.28f},
                      {z + 0.38f, Lerp(top, seat, 0.5f) - 0.01f, 0.4f * girth, 0.3f * girth},
                      {0.06f, seat - 0.01f, 0.26f, 0.18f},
                      {0.14f, seat - 0.04f, 0.18f, 0.1f}});
    body += Pod({{0.1f, seat - 0.17f, 0.26f, 0.22f},
                 {0.5f, seat - 0.1f, 0.34f, 0.19f},
                 {0.75f, seat + 0.03f, 0.36f * girth, 0.24f},
                 {1.09f, seat + 0.04f, 0.22f, 0.11f}});
    if (d.kind == Sport)
        body += Pod({{z - 0.41f, 0.88f, 0.2f, 0.16f},
                     {z - 0.15f, 0.88f, 0.48f, 0.34f},
                     {z + 0.08f, 0.62f, 0.54f, 0.76f},
                     {0.1f, 0.42f, 0.38f, 0.4f}});
    // A saddlebag is shaped on the centre line, where Pod measures its livery angles, then moved
    // out and only then mirrored. Mirroring before the move would shift both copies to the same
    // side.
    if (d.kind == Cruiser)
        body += Pod({{0.55f, 0.58f, 0.12f, 0.2f}, {0.68f, 0.6f, 0.2f, 0.3f}, {1.05f, 0.6f, 0.17f, 0.26f}})
                    .Move({0.3f, 0.03f, 0})
                    .Mirror();
    // The tube ends at x = 0, so that it and its mirror image meet in a closed arch.
    if (d.kind == Chopper)
        body += Chrome(Tube({{0.14f, 0.6f, 0.75f}, {0.1f, 1.2f, 0.92f}, {0, 1.32f, 0.95f}}, {0.016f}, 5).Mirror());
    return body;
}

}  // namespace

Shape ChassisShape(const BikeDesign& d) {
    const float seat = d.SeatHeight();
    // Half the tyre's width plus a gap of 0.04: a tyre 0.2 wide puts the rear arm 0.14 from the
    // middle, clear of the rubber.
    const Vec3 side{d.tyreWidth / 2 + 0.04f, 0, 0}, axle = d.RearAxle() + side, muffler = d.Muffler();
    Shape half = Matte(Rod({0.12f, 0.36f, 0.2f}, axle, 0.04f, 4), kFrame);
    half += Matte(Rod(axle, {0.14f, seat - 0.08f, 0.6f}, 0.032f), Rgb(0xF2B21C));
    // kRight is +x, which is the bike's left and so points outwards on this half.
    half += Matte(Rod(WithX(d.peg, 0.08f), d.peg + kRight * 0.07f, 0.02f, 4), kRubber);
    half += Matte(Box({0.05f, 0.04f, 0.05f}).Move(d.TailLamp() + Vec3{0.17f, -0.05f, -0.03f}), Rgb(0xFFA11A));
    if (d.kind != Scooter) {
        half +=
            Matte(Tube({d.head - kUp * 0.12f, {0.1f, 0.27f, -0.35f}, {0.12f, 0.25f, 0.22f}, {0.1f, seat - 0.1f, 0.28f}},
                       {0.028f}, 5),
                  kFrame);
        // The last point and radius must equal the start of the muffler tube below, or the exhaust
        // shows a step.
        half += Chrome(Tube({{0.1f, 0.62f, -0.28f}, {0.16f, 0.5f, -0.42f}, {0.19f, 0.24f, -0.3f}, {0.2f, 0.24f, 0.35f}},
                            {0.032f}, 5));
    }
    // Outside the branch above, as a scooter has a muffler too.
    const Vec3 collector{0.2f, 0.24f, 0.35f};
    // One radius for each point, so the pipe swells from 0.032 to 0.072. It ends at Muffler(),
    // where the flames of the exhaust are placed.
    half += Chrome(Tube({collector, Lerp(collector, muffler, 0.35f), muffler}, {0.032f, 0.06f, 0.072f}, 8));
    // A dark disc that stands 0.008 proud of the end. Its radius of 0.05 leaves a chrome ring
    // around it, which reads as an open pipe.
    half += Matte(Rod(muffler, muffler + Normalized(muffler - collector) * 0.008f, 0.05f, 8), kRubber);
    // The bodywork is added after the mirroring, because it already covers both sides and would be
    // doubled.
    Shape chassis = half.Mirror() + Bodywork(d);
    chassis += Matte(Pod({{0.05f, seat - 0.01f, 0.18f, 0.08f},
                          {0.32f, seat - 0.03f, 0.35f, 0.12f},
                          {0.58f, seat + 0.03f, 0.31f, 0.15f}}),
                     Rgb(0x2B2624));
    chassis += Matte(Box({0.2f, 0.08f, 0.05f}, 0.015f).Move(d.TailLamp()), Rgb(0xB01414));
    chassis += Matte(Box({0.2f, 0.11f, 0.012f}).TurnX(-20).Move(d.TailLamp() + Vec3{0, -0.12f, 0.03f}), Rgb(0xF3EFD8));
    return chassis;
}

Shape ForkShape(const BikeDesign& d) {
    const Vec3 side{0.11f, 0, 0}, axle = d.FrontAxle(), mirror = d.grip + Vec3{0.04f, 0.17f, -0.08f};
    Shape half = Chrome(Rod(d.head + side, axle + side, 0.026f));
    // The thicker lower leg covers the bottom 40 percent of the way from axle to head.
    half += Matte(Rod(Lerp(axle, d.head, 0.4f) + side, axle + side, 0.038f), kFrame);
    half += Chrome(Tube({d.head, d.head + Vec3{0.1f, 0.03f, 0}, d.grip - kRight * 0.11f, d.grip}, {0.018f}, 5));
    half += Matte(Rod(d.grip - kRight * 0.07f, d.grip + kRight * 0.09f, 0.026f), kRubber);
    half += Chrome(Rod(d.grip - kRight * 0.1f, mirror - kUp * 0.04f, 0.006f, 4));
    half += Matte(Box({0.14f, 0.085f, 0.024f}, 0.01f).Move(mirror), kFrame);
    // The glass shows the sky over the road behind, with a streak of light, so that it reads as a mirror.
    const Vec3 glass = mirror + Vec3{0, 0, 0.012f};
    // Sky and road meet without a gap: this strip spans -0.0035 to 0.0325 in height, and the next
    // one -0.0325 to -0.0035.
    half += Matte(Box({0.12f, 0.036f, 0.006f}).Move(glass + Vec3{0, 0.0145f, 0}), Rgb(0x6FA8DC));
    half += Matte(Box({0.12f, 0.029f, 0.006f}).Move(glass + Vec3{0, -0.018f, 0}), Rgb(0x535A66));
    // Its face lies at 0.0045 and that of the glass at 0.003, so the streak is not buried.
    half += Matte(Box({0.014f, 0.05f, 0.002f}).TurnZ(-35).Move(glass + Vec3{0.025f, 0.002f, 0.0035f}), Rgb(0xE4F2FC));
    Shape fork = half.Mirror() + Matte(Box({0.3f, 0.05f, 0.1f}).Move(d.head), kFrame);
    // Part of the fork, so it steers with the wheel. A dirt bike leaves 0.14 above the tyre, the
    // others 0.025.
    fork += Fender(axle, d.wheelRadius + (d.kind == Dirt ? 0.14f : 0.025f), 0.19f, 35, 135);
    fork += Chrome(Lathe({{0.11f, 0}, {0.1f, 0.08f}, {0.04f, 0.17f}}, 10).TurnX(90).Move(d.Headlamp()));
    return fork;
}

Shape WheelShape(const BikeDesign& d, int style, float width) {
    const float radius = d.wheelRadius, rim = radius * 0.66f, w = width / 2;
    // The profile is spun about y and left open, since the rim closes the inside.
    Shape wheel = Lathe({{rim, -w * 0.7f},
                         {radius * 0.86f, -w},
                         {radius, -w * 0.35f},
                         {radius, w * 0.35f},
                         {radius * 0.86f, w},
                         {rim, w * 0.7f}},
                        18, {.capped = false})
                      .Smooth(70)
                      .Paint(kRubber.WithAlpha(0.15f));
    // Starts and ends on the tyre's own edges. It is seen from the axle, so its faces are flipped
    // inwards.
    wheel += Lathe({{rim, -w * 0.7f}, {rim * 0.86f, 0}, {rim, w * 0.7f}}, 18, {.capped = false})
                 .Flip()
                 .Paint(style == 2 ? Rgb(0xE8B52A) : kSteel);
    wheel += Cylinder(0.07f, width, 6).Paint(kSteel);
    if (style == 0) wheel += Rod(kZero, kRight * rim, 0.026f, 4).RepeatAround(5).Paint(kSteel);
    // Spokes start 0.05 off the centre, within the hub's radius of 0.07, and so run slanted
    // instead of straight out.
    if (style == 1) wheel += Rod({0, 0, 0.05f}, kRight * rim, 0.007f, 3).RepeatAround(14).Paint(kSteel);
    if (style == 2) wheel += Lathe({{0, -w * 0.8f}, {rim, 0}, {0, w * 0.8f}}, 18).Smooth().Paint(kSteel);
    // Everything above is built about y; this lays the axle along x.
    return wheel.TurnZ(90);
}

// `tune` indexes the cover colours directly, so it must stay within 0 to 2.
Shape EngineShape(const BikeDesign& d, int tune) {
    const Color covers[] = {kSteel, Rgb(0xE0241E), Rgb(0xE8B52A)};
    Shape engine = Box({0.3f, 0.24f, 0.48f}, 0.05f).Paint(Rgb(0x5A5F6A));
    engine += Cylinder(0.1f, 0.38f, 10).TurnZ(90).Move({0, 0, 0.07f}).Smooth().Paint(covers[tune]);
    // Scaling comes after the move and so stretches the offset as well: 0.06 becomes 0.072.
    if (d.kind == Scooter) return engine.Move({0.06f, 0.32f, 0.42f}).Scale({1.2f, 1, 1});
    for (const float tilt : {-28.f, 20.f}) {
        // Four fins, at heights from 0.15 to 0.285, around a narrower core that shows between
        // them. Each tune widens them by 0.03.
        Shape barrel = Box({0.24f + 0.03f * tune, 0.025f, 0.17f})
                           .Move({0, 0.15f, 0})
                           .Repeat(4, {0, 0.045f, 0})
                           .Paint(Rgb(0xA4AAB6));
        // Tune 0 gets the dark frame colour here, not the steel of its round cover.
        barrel += Box({0.2f, 0.22f, 0.14f}).Move({0, 0.23f, 0}).Paint(tune ? covers[tune] : kFrame);
        engine += barrel.TurnX(tilt);
    }
    return engine.Move({0, 0.38f, -0.07f});
}

}  // namespace velo
