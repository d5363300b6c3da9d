/*
 * Turns a few measures of a car into two shapes, a detailed `near` and a plainer `far`. Body
 * stretches a skin over cross sections, Cabin sets glass and a roof on it, and the smaller parts
 * are placed from the size, the rear and the front. Body and the parts read the size, wheel radius
 * and axles, so those have to be set before the calls. Flat parts are made facing the rear and
 * then turned to the side or the front they belong to.
 */
#include "content/traffic/Coachwork.h"

#include <algorithm>

#include "content/traffic/Lamps.h"

namespace velo {
namespace {

constexpr float kSkin = 0.02f;  ///< How far a pane or a seam stands off what it lies on.
constexpr Color kSkyInGlass = Rgb(0x5E93C4, kGlass.a);

using Station = Coachwork::Station;

// Blends the two stations around `z`. The search leaves out the first and the last, so there is a
// neighbour on either side even when nothing matches; the list needs at least two stations, in
// rising z.
Station StationAt(const std::vector<Station>& stations, float z) {
    const auto after = std::find_if(stations.begin() + 1, stations.end() - 1, [z](Station at) { return at.z >= z; });
    const Station before = *(after - 1);
    const float t = InverseLerp(before.z, after->z, z);
    return {z, Lerp(before.halfWidth, after->halfWidth, t), Lerp(before.top, after->top, t)};
}

/// A skin with a shoulder, whose lower edge follows `bottomAt`.
Shape Hull(const std::vector<Station>& stations, const std::function<float(float)>& bottomAt, bool crowned) {
    std::vector<Ring> rings;
    for (const auto& [z, halfWidth, top] : stations) {
        // Keeps the section from folding where an arch is higher than the skin. With a top of 0.76
        // and an arch that asks for 1.0, the bottom is held at 0.66 and the shoulder goes to 0.68,
        // still below the top.
        const float bottom = std::min(bottomAt(z), top - 0.1f), shoulder = std::max(top - 0.22f, bottom + 0.02f);
        Outline half{{halfWidth, bottom}, {halfWidth, shoulder}, {halfWidth - 0.13f, top - 0.04f}};
        if (crowned) half.push_back({halfWidth * 0.55f, top + 0.02f});
        rings.push_back(AcrossZ(Symmetric(half), {0, 0, z}));
    }
    // Faces that look down are dropped, which leaves the hull open underneath.
    return Loft(rings).RemoveIf([](const Shape::Face& face) { return face.Normal().y < -0.2f; }).Smooth(42);
}

// An outline of a deck with its four corners cut off. Each ring has the same points in the same
// order, so any two can be joined by a loft, and the cut corners become the cabin's corner
// pillars.
Ring DeckRing(Coachwork::Deck deck, float inset = 0, float lift = 0) {
    constexpr float kPillar = 0.17f;
    const Vec2 plan = Vec2{2 * deck.halfWidth, deck.front - deck.rear} - 2 * inset;
    const float x = plan.x / 2, z = plan.y / 2;
    return AcrossY(Symmetric({{x - kPillar, -z}, {x, kPillar - z}, {x, z - kPillar}, {x - kPillar, z}}),
                   {0, deck.y + lift, (deck.rear + deck.front) / 2});
}

// Cuts a share of the lamp along its longer side, from the lower or inner end. A lamp 0.68 wide at
// x 0.78 gives a red part from 0.44 to 0.86. The centre is moved before the size shrinks, because
// the shift is a share of the whole length.
Shape PartOfLamp(const Coachwork::TailLamp& lamp, float from, float to) {
    const int along = lamp.size.x > lamp.size.y ? 0 : 1;
    Vec2 size = lamp.size;
    Vec3 center = lamp.center;
    center[along] += size[along] * ((from + to) / 2 - 0.5f);
    size[along] *= to - from;
    return Plate(Rectangle(size)).Move(center);
}

}  // namespace

Shape Coachwork::TailLamp::Red() const { return PartOfLamp(*this, 0, 0.62f); }
// The red part ends at 0.62, and the gap of 0.04 lets the dark backing show between the colours.
Shape Coachwork::TailLamp::Amber() const { return PartOfLamp(*this, 0.66f, 1); }

void Coachwork::Add(const Shape& shape) {
    near += shape;
    far += shape;
}

// The stations have to run from tail to nose, since the first and the last give the body's ends.
// The near skin gets extra stations around each axle and a lower edge that rises over the wheels;
// the far one keeps the given stations and a level edge.
void Coachwork::Body(Color paint, float sill, const std::vector<Station>& stations) {
    const float arch = wheelRadius * 1.2f, rear = stations.front().z, front = stations.back().z;
    std::vector<Station> cut = stations;
    for (const float axle : axles) {
        if (axle < rear || axle > front) continue;
        // The arch gets its shape from these six cuts. With a wheel of 0.6 its radius is 0.72, and
        // the cut at 0.8 has its edge at 0.6 + 0.432 = 1.032.
        for (const float step : {-1.f, -0.8f, -0.33f, 0.33f, 0.8f, 1.f}) {
            cut.push_back(StationAt(stations, axle + step * arch));
        }
    }
    std::ranges::stable_sort(cut, {}, &Station::z);
    const auto overWheels = [&](float z) {
        for (const float axle : axles) {
            const float out = std::abs(z - axle);
            // The cuts at the arch's very ends should give the sill. Rounding may put them
            // slightly inside the radius, and without the 0.99 their edge could jump up to the
            // wheel's height.
            if (out < arch * 0.99f) return std::max(sill, wheelRadius + std::sqrt(arch * arch - out * out));
        }
        return sill;
    };
    const auto level = [sill](float) { return sill; };
    near += Hull(cut, overWheels, true).Paint(paint).ShadeDownwards(0.78f);
    far += Hull(stations, level, false).Paint(paint).ShadeDownwards(0.78f);

    const float well = size.x / 2 - 0.3f;
    Trim(
        BoxBetween({-well, sill - 0.08f, rear + 0.3f}, {well, wheelRadius + arch * 0.9f, front - 0.7f}).Paint(kRubber));
}

// The glass runs from the floor deck to 0.13 below the roof, and the roof's own ring closes the
// rest, drawn in by 0.12 to slope its edge.
void Coachwork::Cabin(Color paint, Deck floor, Deck roof, const std::vector<float>& pillars) {
    constexpr float kRoofDepth = 0.13f;
    const Ring sill = DeckRing(floor), eaves = DeckRing(roof, 0, -kRoofDepth);
    // The cut corners face sideways and lengthways at once, so both parts of their normal are
    // large. The side windows and the screens have one of them near zero and stay glass.
    const auto isPillar = [](const Shape::Face& face) {
        return std::min(std::abs(face.Normal().x), std::abs(face.Normal().z)) > 0.25f;
    };
    Add(Loft({sill, eaves}, {.capped = false}).Gradient(kGlass, kSkyInGlass).PaintIf(isPillar, paint));
    Add(Loft({eaves, DeckRing(roof, 0.12f)}).RemoveUnderside().Paint(paint).Smooth(60));
    for (const float z : pillars) {
        // The strip leans with the glass, from the floor's half width to the roof's, and stands
        // kSkin outside it so that it isn't buried.
        const Vec3 foot{floor.halfWidth + kSkin, floor.y, z}, head{roof.halfWidth + kSkin, roof.y - kRoofDepth, z};
        const Vec3 half = kForward * 0.08f;
        Shape pillar;
        pillar.AddQuad(foot - half, head - half, head + half, foot + half, paint);
        Trim(pillar.Mirror());
    }
}

void Coachwork::SideWindows(float x, Vec2 bottomAndTop, Vec2 rearAndFront, int count) {
    const float height = bottomAndTop.y - bottomAndTop.x, length = rearAndFront.y - rearAndFront.x;
    const float pitch = length / static_cast<float>(count);
    const Vec3 middle{x + kSkin, bottomAndTop.x + height / 2, rearAndFront.x + length / 2};
    const Shape panes =
        WindowPane({pitch - 0.16f, height}).Move({(pitch - length) / 2, 0, 0}).Repeat(count, {pitch, 0, 0});
    near += OnBothSides(panes, middle);
    far += OnBothSides(WindowPane({length, height}), middle);
}

void Coachwork::RearBumper(float y, Color color) {
    const Vec3 bar{size.x - 0.1f, 0.3f, 0.5f}, place{0, y, Rear() + 0.15f};
    near += Box(bar, 0.09f).Move(place).RemoveUnderside().Paint(color);
    far += Patch({bar.x, bar.y}, color).Move(WithZ(place, Rear() - 0.1f));
    Trim(Sticker(decal::kNumberPlate, 0.62f).Move({0, y + 0.33f, Rear() - kSkin}));
    Trim(Rod({-0.7f, y - 0.2f, Rear() + 0.4f}, {-0.7f, y - 0.2f, Rear() - 0.12f}, 0.07f, 5).Paint(kChrome));
}

// Built facing the rear and turned around at the end. The grille ends 0.085 short of each lamp at
// any width, but its own width is 2 * halfWidth - 1.35, so halfWidth has to be more than 0.675.
void Coachwork::Face(float y, float halfWidth, Color bumper) {
    Shape face = Patch({0.46f, 0.24f}, Rgb(0xFFF8D8), 0.06f).Move({halfWidth - 0.36f, 0, 0}).Mirror();
    face += Patch({2 * halfWidth - 1.35f, 0.26f}, kRubber);
    Trim(face.TurnY(180).Move({0, y + 0.3f, Front() + kSkin}));
    Trim(Box({2 * halfWidth + 0.2f, 0.28f, 0.5f}).Move({0, y, Front() - 0.17f}).RemoveUnderside().Paint(bumper));
}

void Coachwork::TailLamps(Vec2 center, Vec2 lampSize) {
    // Stored first, because the backing and both colours are placed from it. The backing's rear
    // face stays 0.01 behind the lamp's and shows as a rim of 0.04.
    tailLamp = {{center, Rear() - 0.06f}, lampSize};
    Trim(Box({lampSize + 0.08f, 0.2f}).Move(tailLamp.center + kForward * 0.11f).Paint(kRubber).Mirror());
    Add((tailLamp.Red().Paint(kTailRed) + tailLamp.Amber().Paint(kAmber.Shaded(0.8f))).Mirror());
}

void Coachwork::Mirrors(Vec3 place, Color color, float height) {
    Shape mirror = Box({0.26f, height, 0.12f}).Paint(color);
    mirror += Patch({0.2f, height - 0.06f}, kSkyInGlass).Move({0, 0, -0.07f});
    Trim(mirror.Move(place).Mirror());
}

// `z` is the place of the seam, and the handle sits 0.25 ahead of it. Mirroring keeps it ahead on
// the left side too.
void Coachwork::Door(float z, Vec2 bottomAndTop) {
    const float height = bottomAndTop.y - bottomAndTop.x;
    Shape door = Patch({0.03f, height}, kRubber);
    door += Patch({0.26f, 0.07f}, kChrome).Move({0.25f, height / 2 - 0.08f, 0});
    Trim(door.TurnY(-90).Move({size.x / 2 + kSkin / 2, bottomAndTop.x + height / 2, z}).Mirror());
}

// Turns a copy to each side instead of mirroring it, so lettering stays readable. The price is
// that a shape with a distinct front end points the other way on the left.
Shape OnBothSides(const Shape& facing, Vec3 rightSide) {
    return Shape(facing).TurnY(-90).Move(rightSide) + Shape(facing).TurnY(90).Move(WithX(rightSide, -rightSide.x));
}

Shape Patch(Vec2 size, Color color, float chamfer) { return Plate(Rectangle(size, chamfer)).Paint(color); }

Shape WindowPane(Vec2 size, float chamfer) { return Plate(Rectangle(size, chamfer)).Gradient(kGlass, kSkyInGlass); }

Shape Wheel(float radius, float width) {
    // Every other sector of the rim is dark, so that it is seen to turn.
    const auto paint = [](int ring, int side) { return ring < 2 ? kRubber : side % 2 == 0 ? kChrome : kPlastic; };
    // From the inner edge of the tread to the outer edge, across the tyre's side, then to the hub.
    // The first two bands are the rubber that `paint` picks by ring. The last turn points the axle
    // along x, with the outer face at x = 0 and the tyre inwards to -width.
    const std::vector<Vec2> profile{{radius, -width}, {radius, -0.05f}, {radius * 0.64f, 0}, {0, 0.02f}};
    return Lathe(profile, 10, {.capped = false, .paint = paint}).Smooth(45).TurnZ(-90);
}

// A flat tread seen from behind and a six-sided disc, filling the same space from -width to 0 as
// Wheel, so one can take the other's place.
Shape PlainWheel(float radius, float width) {
    const Shape tread = Patch({width, 2 * radius}, kRubber).Move({-width / 2, 0, -radius * 0.7f});
    return tread + Plate(Oval(Vec2{2.1f * radius}, 6)).TurnY(-90).Paint(kRubber);
}

}  // namespace velo
