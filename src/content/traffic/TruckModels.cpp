/*
 * Models five lorries. Truck lays down cab, chassis and tail, Articulated stretches that to 16 and
 * adds a bed, and each public function sets its load on top. Add serves both levels of detail and
 * Trim the near one; round loads go into `near` and `far` separately, with fewer sides in the
 * latter. Loads are placed at fixed z, which suit a nose at 8, or 5.5 for the mixer, so a change
 * of length means moving them too.
 */
#include "content/traffic/Lamps.h"
#include "content/traffic/VehicleModels.h"

namespace velo::vehicles {
namespace {

constexpr float kDeck = 1.45f;  ///< The height at which a load stands.

/// A long-nosed cab on a chassis with mudguards, flaps and a bar of lamps.
Coachwork Truck(Color paint, float length, std::vector<float> axles) {
    Coachwork truck{.size = {3.2f, 4.2f, length}, .wheelRadius = 0.64f, .axles = std::move(axles)};
    // The cab is placed from the nose and the chassis spans the rest, so one function serves both
    // lengths: the body starts at 3.8 on a lorry of 16 and at 1.3 on one of 11.
    const float nose = truck.Front(), tail = truck.Rear();
    truck.Body(
        paint, 0.6f,
        {{nose - 4.2f, 1.55f, 2.4f}, {nose - 2.1f, 1.55f, 2.4f}, {nose - 0.4f, 1.5f, 2.15f}, {nose, 1.25f, 1.9f}});
    truck.Cabin(paint, {2.3f, 1.42f, nose - 4.15f, nose - 1.9f}, {3.4f, 1.3f, nose - 4.15f, nose - 2.3f});
    truck.Face(0.8f, 1.3f, kChrome);
    // A patch faces -z, so it is turned about to look ahead.
    truck.Trim(Patch({1.3f, 0.6f}, kChrome, 0.1f).TurnY(180).Move({0, 1.52f, nose + 0.02f}));
    truck.Mirrors({1.62f, 2.75f, nose - 2.1f}, kChrome, 0.55f);
    truck.Trim(Rod({1.38f, 1, nose - 4.35f}, {1.38f, 4.3f, nose - 4.35f}, 0.13f, 5).Paint(kChrome).Smooth(80).Mirror());
    truck.Trim(
        Rod({1.25f, 0.85f, nose - 4.1f}, {1.25f, 0.85f, nose - 2.4f}, 0.4f, 6).Paint(kChrome).Smooth(65).Mirror());

    truck.Add(BoxBetween({-0.95f, 0.6f, tail + 0.2f}, {0.95f, kDeck, nose - 4.2f}).RemoveUnderside().Paint(kRubber));
    // Reads the member, as the parameter has been moved from. The axles must be listed from the
    // rear and not be empty: the first at -6.3 puts the flap at -7.1, which is 0.16 behind a tyre
    // of radius 0.64.
    truck.Trim(Patch({0.62f, 0.85f}, kPlastic).Move({1.27f, 0.72f, truck.axles.front() - 0.8f}).Mirror());
    truck.Add(BoxBetween({-1.55f, 0.95f, tail}, {1.55f, kDeck, tail + 0.25f}).RemoveUnderside().Paint(kPlastic));
    truck.Add(Sticker(decal::kStripes, 1.5f, 0.24f).Move({0.75f, 0.6f, tail}).Mirror());
    truck.Trim(Sticker(decal::kNumberPlate, 0.66f).Move({0, 1.2f, tail - 0.02f}));
    truck.TailLamps({1.05f, 1.2f}, {0.85f, 0.3f});
    return truck;
}

/// A tractor and a trailer whose bed, of the given colour, ends 4.6 behind the nose.
Coachwork Articulated(Color paint, Color bed) {
    Coachwork truck = Truck(paint, 16, {-6.3f, -4.85f, 2.3f, 6.7f});
    // Stops 0.01 short of the tail, or its rear face would share a plane with the crossbeam's.
    truck.Add(BoxBetween({-1.6f, kDeck - 0.08f, -7.99f}, {1.6f, kDeck + 0.14f, 3.4f}).Paint(bed));
    // Five lights 2.5 apart, begun at -5, are centred on their own origin, which then goes to the
    // middle of the bed.
    truck.Trim(OnBothSides(Patch({0.3f, 0.1f}, kAmber).Repeat(5, {2.5f, 0, 0}).Move({-5, 0, 0}),
                           {1.61f, kDeck + 0.03f, -2.3f}));
    truck.Trim(
        BoxBetween({1.45f, 0.65f, -3.8f}, {1.55f, 0.82f, 1.2f}).Repeat(2, {0, 0.35f, 0}).Paint(kChrome).Mirror());
    return truck;
}

/// Turned about z: a line of (radius, z) points.
Shape Barrel(const std::vector<Vec2>& profile, int sides, const LoftOptions& options = {}) {
    return Lathe(profile, sides, options).TurnX(90).Smooth(62);
}

/// Upright, facing -z.
Shape Ladder(float height, int rungs) {
    const float pitch = height / static_cast<float>(rungs);
    const Shape rails = Patch({0.06f, height}, kRubber).Move({0.24f, height / 2, 0}).Mirror();
    // The first rung is half a step up, which leaves equal room at both ends: 2.6 with 7 rungs
    // gives steps of 0.37 and a first rung at 0.19.
    return rails + Patch({0.48f, 0.05f}, kRubber).Move({0, pitch / 2, 0}).Repeat(rungs, {0, pitch, 0});
}

/// A new car as freight, which needs no more than its distant level.
Shape Freight(const Coachwork& car, Vec3 place, float pitch) {
    // A Coachwork only lists its axles, so the wheels have to be added here.
    Shape whole = car.far;
    for (const float axle : car.axles) {
        whole += PlainWheel(car.wheelRadius, 0.4f).Move({car.size.x / 2 + 0.02f, car.wheelRadius, axle}).Mirror();
    }
    // Scaled before it is tilted, as the other way round would skew the car. On the lower deck
    // there is 1.51 of headroom, so at 0.72 a car may be up to about 2.09 high.
    return whole.Scale({0.95f, 0.72f, 0.92f}).TurnX(pitch).Move(place);
}

}  // namespace

Coachwork SemiTruck(Color paint) {
    Coachwork truck = Articulated(paint, kChrome);
    truck.Add(BoxBetween({-1.6f, kDeck + 0.1f, -8}, {1.6f, 4.4f, 3.4f}, 0.08f)
                  .RemoveUnderside()
                  .Paint(kPearl.WithAlpha(0.4f)));
    truck.Add(ExtrudeSideways({{3.9f, 3.35f}, {5.6f, 3.35f}, {4.7f, 4.1f}, {3.9f, 4.35f}}, 2.3f).Paint(paint));
    // The banner would be 3.2 high in its own proportions, more than the 2.85 of the box, so a
    // height is given.
    truck.Add(OnBothSides(Sticker(decal::kEggsBanner, 9.6f, 2.45f), {1.62f, 2.98f, -2.3f}));
    truck.Add(Sticker(decal::kEgg, 2.7f, 2.45f).Move({0, 2.98f, -8.02f}));
    truck.Trim(BoxBetween({1.12f, 1.6f, -8.1f}, {1.18f, 4.3f, -8}).Paint(kChrome).Mirror());
    return truck;
}

Coachwork OilTanker(Color paint) {
    constexpr Vec3 kAxis{0, 2.85f, 0};
    constexpr Vec3 kSquashed{1, 0.85f, 1};
    Coachwork truck = Articulated(paint, paint);
    // Rings 2 and 4 lie between z -6.4 and -5.7 and between 1.2 and 1.9. The points of equal
    // radius in the profile are there to bound these bands, so adding a point shifts the colours.
    const auto banded = [paint](int ring, int) { return ring == 2 || ring == 4 ? paint : kChrome; };
    const std::vector<Vec2> tank{{1.05f, -7.9f}, {1.58f, -7.4f}, {1.58f, -6.4f}, {1.58f, -5.7f},
                                 {1.58f, 1.2f},  {1.58f, 1.9f},  {1.58f, 2.9f},  {1.05f, 3.4f}};
    // Squashed about its own axis before it is moved: the half-height becomes 1.34, and the belly,
    // at 1.51, dips just into the bed, whose top is at 1.59.
    truck.near += Barrel(tank, 14, {.paint = banded}).Scale(kSquashed).Move(kAxis).Smooth(40);
    truck.far += Barrel({tank[0], tank[1], tank[6]}, 10).Paint(kChrome).Scale(kSquashed).Move(kAxis);
    truck.Trim(Cylinder(0.42f, 0.3f, 6).RemoveUnderside().Move({0, 4.25f, -5}).Repeat(3, {0, 0, 2.8f}).Paint(paint));
    truck.Trim(Ladder(2.6f, 7).Move({0.85f, 1.55f, -7.97f}));
    truck.Add(Sticker(decal::kFlame, 1.35f).Move({-0.12f, 2.95f, -7.93f}));
    truck.Add(Sticker(decal::kFlammable, 1.9f).Move({-0.4f, 1.84f, -7.98f}));
    truck.Add(OnBothSides(Sticker(decal::kFlammable, 4, 0.8f), {1.6f, 2.85f, -2.25f}));
    return truck;
}

Coachwork CarTrailer(Color paint) {
    constexpr float kUpper = 3.2f;
    Coachwork truck = Articulated(paint, paint);
    truck.Add(BoxBetween({-1.55f, kUpper - 0.12f, -7.9f}, {1.55f, kUpper, 3.4f}).Paint(paint));
    // Copied below for each level, since Repeat and Mirror would otherwise work on a constant.
    const Shape post = Box({0.14f, kUpper - kDeck, 0.2f}).Move({1.5f, (kUpper + kDeck) / 2, -7.8f}).Paint(paint);
    truck.far += Shape(post).Mirror();
    truck.near += Shape(post).Repeat(4, {0, 0, 3.68f}).Mirror();
    // Spans one bay between posts. The step of 7.36 is two bays, so the first and third are braced
    // and the middle one stays open.
    truck.Trim(
        Rod({1.5f, kDeck, -7.8f}, {1.5f, kUpper, -4.1f}, 0.06f, 4).Repeat(2, {0, 0, 7.36f}).Paint(kChrome).Mirror());
    // The tilt is about the car's own origin and lifts its nose, so its tail dips; raising it by
    // 0.12 makes up for that as far as 2.3 behind the origin.
    truck.Add(Freight(Hatchback(Rgb(0xFF4F9A)), {0, kUpper + 0.12f, -5.5f}, -3));
    truck.Add(Freight(Sedan(Rgb(0x22C3A6)), {0, kDeck + 0.12f, -5}, 0));
    truck.Trim(Freight(SportsCoupe(Rgb(0xFFC92E)), {0, kUpper, 0.3f}, 0));
    return truck;
}

Coachwork LogTruck(Color paint) {
    constexpr Color kBark = Rgb(0x8A4A2C, 0), kHeartwood = Rgb(0xF0C080, 0);
    Coachwork truck = Articulated(paint, kPlastic);
    const auto isEnd = [](const Shape::Face& face) { return std::abs(face.Normal().z) > 0.9f; };
    // `end` is the rear one; all logs run forward to z 3.2, so only their rear ends are staggered.
    const auto log = [&](Vec3 end, float radius) {
        const auto trunk = [&](int sides) {
            // The ends are painted last, over the bark and its mottling, and are found by their
            // normal, whatever the number of sides.
            return Rod(end, WithZ(end, 3.2f), radius, sides).Paint(kBark).Mottle(0.18f).PaintIf(isEnd, kHeartwood);
        };
        truck.near +=
            trunk(9) + Plate(Oval(Vec2{radius}, 7)).Paint(kHeartwood.Shaded(0.8f)).Move(end - kForward * 0.02f);
        truck.far += trunk(6);
    };
    // Both lower logs reach down to 1.56, just into the bed, although their radii differ.
    log({-0.74f, 2.3f, -7.9f}, 0.74f);
    log({0.74f, 2.28f, -7.6f}, 0.72f);
    log({0, 3.55f, -8}, 0.76f);
    truck.Trim(Box({0.12f, 2, 0.2f}).Move({1.53f, 2.5f, -6.8f}).Repeat(3, {0, 0, 4.5f}).Paint(paint).Mirror());
    truck.Trim(Plate({{0, 0}, {0.45f, 0}, {0.25f, -0.7f}}).Move({-0.2f, 3.5f, -8.06f}).Paint(kTailRed));
    return truck;
}

Coachwork ConcreteMixer(Color paint) {
    Coachwork truck = Truck(paint, 11, {-3.7f, -2.25f, 4.2f});
    const std::vector<Vec2> drum{{0.6f, -2.9f}, {1.05f, -1.8f}, {1.52f, -0.5f},
                                 {1.52f, 0.6f}, {1.52f, 1.7f},  {0.9f, 2.6f}};
    // The colour changes every three sides and shifts by one side per ring, which winds the
    // stripes round the drum. The near drum's 12 sides hold two full periods of six, so its
    // pattern closes without a seam.
    const auto spiral = [paint](int ring, int side) { return (side + ring) / 3 % 2 == 0 ? paint : kPearl; };
    const Vec3 place{0, 2.95f, -1.9f};
    // The tilt raises the rear end, which comes to about y 3.5 and z -4.75; hopper and trough are
    // placed to meet it there.
    truck.near += Barrel(drum, 12, {.paint = spiral}).TurnX(11).Move(place);
    truck.far += Barrel({drum[0], drum[2], drum[4], drum[5]}, 7, {.paint = spiral}).TurnX(11).Move(place);
    // The wheels reach 1.28, twice their radius, so the guard's lowest points at 1.3 just clear
    // them.
    truck.Add(ExtrudeSideways(
                  {{-4.8f, 1.3f}, {-4.55f, 1.4f}, {-1.4f, 1.4f}, {-1.15f, 1.3f}, {-1.35f, 1.55f}, {-4.6f, 1.55f}}, 3.2f)
                  .Paint(paint));
    truck.Add(Box({2.1f, 1.6f, 0.4f}).Taper({0.5f, 1}).Move({0, 2.2f, -4.7f}).Paint(kPlastic));
    truck.Add(Lathe({{0.25f, 0}, {0.8f, 0.85f}}, 6).Move({0, 3.35f, -4.95f}).Paint(paint));
    const Outline trough{{-0.42f, 0.25f}, {-0.25f, -0.1f}, {0.25f, -0.1f}, {0.42f, 0.25f}, {0, 0.05f}};
    truck.Trim(Extrude(trough, 1.4f).TurnX(-55).TurnY(-15).Move({0.1f, 2.5f, -5.2f}).Paint(kChrome));
    truck.Trim(Ladder(2.2f, 6).Move({-1.1f, kDeck, -5.35f}));
    return truck;
}

}  // namespace velo::vehicles
