/*
 * Describes the cars as calls on a Coachwork: sizes and axles first, then body, cabin, bumpers,
 * lamps, mirrors and door, and last the load or the markings. Two base shapes, Saloon and
 * FourByFour, are shared by several models that differ in paint and extras. Measures are in the
 * car's own space, with x to the right, y up and z forward, so the tail has negative z. Size and
 * axles have to be set before the calls, because the parts are placed from them.
 */
#include "content/traffic/VehicleModels.h"

namespace velo::vehicles {
namespace {

constexpr Color kLeather = Rgb(0xB06A32, 0.1f);

// The body's stations are z, half width and top, listed from tail to nose. The widest half width,
// 1.3, is half of size.x; Door places its seam by size.x, so the two have to agree or the seam
// sinks into the side or floats off it.
Coachwork Saloon(Color paint, Color roof, Color bumpers) {
    Coachwork car{.size = {2.6f, 2, 6}, .axles = {-1.8f, 1.85f}};
    car.Body(paint, 0.34f,
             {{-3, 1.18f, 1.26f}, {-2.55f, 1.3f, 1.36f}, {1.3f, 1.3f, 1.32f}, {2.6f, 1.28f, 1.18f}, {3, 1.08f, 1.02f}});
    // The cabin's floor lies at 1.28, just under the body's top of 1.3, so no gap shows between
    // them. The pillar at -0.35 stands above the door's seam, which has the same z.
    car.Cabin(roof, {1.28f, 1.17f, -2.1f, 1.45f}, {2.04f, 0.98f, -1.35f, 0.55f}, {-0.35f});
    car.RearBumper(0.5f, bumpers);
    car.Face(0.48f, 1.08f, bumpers);
    car.TailLamps({0.78f, 0.98f}, {0.68f, 0.26f});
    car.Mirrors({1.28f, 1.42f, 1}, paint);
    car.Door(-0.35f, {0.4f, 1.1f});
    return car;
}

// The base of both offroaders. Its wheels are larger than the default, and the arches that Body
// cuts grow with them.
Coachwork FourByFour(Color paint, Color roof) {
    Coachwork car{.size = {2.7f, 2.6f, 5.8f}, .wheelRadius = 0.6f, .axles = {-1.65f, 1.8f}};
    car.Body(paint, 0.55f, {{-2.9f, 1.3f, 1.68f}, {-2.6f, 1.35f, 1.7f}, {2.55f, 1.35f, 1.62f}, {2.9f, 1.2f, 1.48f}});
    car.Cabin(roof, {1.62f, 1.22f, -2.85f, 1.2f}, {2.58f, 1.1f, -2.68f, 0.7f}, {-1.55f, -0.35f});
    car.RearBumper(0.66f, kPlastic);
    car.Face(0.75f, 1.2f, kPlastic);
    car.TailLamps({1.05f, 1.2f}, {0.28f, 0.56f});
    car.Mirrors({1.33f, 1.8f, 0.85f}, kPlastic, 0.28f);
    car.Door(-0.35f, {0.62f, 1.42f});
    // The side step fits between the wheel openings. An arch reaches 0.6 * 1.2 = 0.72 from its
    // axle, which leaves -0.93 to 1.08 free, and the step runs from -0.85 to 1.
    car.Trim(BoxBetween({1.1f, 0.45f, -0.85f}, {1.4f, 0.55f, 1}).Paint(kPlastic).Mirror());
    return car;
}

// `place` is the middle of the lamps and should lie 0.15 above the roof. The chrome base then
// reaches 0.17 below it and sinks 0.02 into the roof: with a roof at 2.04 and the place at 2.19,
// its lower face is at 2.02.
void AddLightBar(Coachwork& car, Vec3 place) {
    car.lightBar = place;
    car.Add(Box({0.75f, 0.22f, 0.36f}).Move(place - kRight * 0.5f).Paint(kTailRed.Shaded(0.8f)));
    car.Add(Box({0.75f, 0.22f, 0.36f}).Move(place + kRight * 0.5f).Paint(Rgb(0x1840C8)));
    car.Trim(Box({1.85f, 0.14f, 0.42f}).Move(place - kUp * 0.1f).Paint(kChrome));
}

// `rear` is the inner, lower corner at the back of the right rail. Callers put it 0.02 below the
// roof, so the missing underside is out of sight.
void AddRoofRails(Coachwork& car, Vec3 rear, float front) {
    car.Trim(BoxBetween(rear, {rear.x + 0.08f, rear.y + 0.12f, front}).RemoveUnderside().Paint(kPlastic).Mirror());
}

}  // namespace

Coachwork Sedan(Color paint) { return Saloon(paint, paint, kChrome); }

Coachwork Taxi(Color paint) {
    Coachwork car = Saloon(paint, paint, kPlastic);
    // The sign reaches from 2.02 to 2.42, its foot just inside the roof at 2.04. Its back is at z
    // -0.55, and the sticker stands 0.02 behind that.
    car.Add(Box({0.95f, 0.4f, 0.3f}).Move({0, 2.22f, -0.4f}).Paint(Rgb(0xFFF6D0)));
    car.Add(Sticker(decal::kTaxi, 0.8f, 0.36f).Move({0, 2.23f, -0.57f}));
    // Two stickers of 1.15 in a row, moved back by half of one so that the pair is centred. At x
    // 1.32 they stand 0.02 off the widest part of the body.
    car.Trim(OnBothSides(Sticker(decal::kChequers, 1.15f).Repeat(2, {1.15f, 0, 0}).Move({-0.575f, 0, 0}),
                         {1.32f, 0.78f, 0}));
    return car;
}

Coachwork PoliceCar(Color paint) {
    Coachwork car = Saloon(paint, kPearl, kChrome);
    // Turned to each side and not mirrored, so the lettering reads the right way round on both.
    car.Add(OnBothSides(Sticker(decal::kPolice, 2.3f, 0.66f), {1.32f, 0.75f, 0}));
    car.Add(Sticker(decal::kPolice, 0.8f).Move({0, 1.1f, car.Rear() - 0.02f}));
    AddLightBar(car, {0, 2.19f, -0.35f});
    return car;
}

Coachwork PoliceOffroader(Color paint) {
    Coachwork car = FourByFour(paint, kPearl);
    car.Add(OnBothSides(Sticker(decal::kPolice, 1.9f, 0.7f), {1.37f, 1.05f, 0.07f}));
    car.Add(Sticker(decal::kPolice, 1.6f).Move({0, 1.38f, car.Rear() - 0.02f}));
    AddLightBar(car, {0, 2.73f, -0.3f});
    return car;
}

Coachwork Hatchback(Color paint) {
    Coachwork car{.size = {2.5f, 2.1f, 4.8f}, .wheelRadius = 0.46f, .axles = {-1.45f, 1.4f}};
    car.Body(paint, 0.32f,
             {{-2.4f, 1.14f, 1.28f}, {-2.1f, 1.25f, 1.34f}, {1.1f, 1.25f, 1.3f}, {2.05f, 1.22f, 1.16f}, {2.4f, 1, 1}});
    car.Cabin(kPearl, {1.26f, 1.12f, -2.33f, 1.25f}, {2.12f, 0.96f, -1.85f, 0.4f}, {-0.7f});
    // The spoiler is centred behind the roof's rear edge at -1.85, so most of it overhangs the
    // rear window.
    car.Trim(Box({1.8f, 0.07f, 0.42f}).TurnX(8).Move({0, 2.08f, -1.98f}).Paint(paint));
    car.RearBumper(0.46f, kPlastic);
    car.Face(0.46f, 1, kPlastic);
    car.TailLamps({0.9f, 0.93f}, {0.32f, 0.42f});
    car.Mirrors({1.23f, 1.4f, 0.8f}, kPearl);
    car.Door(-0.7f, {0.4f, 1.08f});
    return car;
}

Coachwork SportsCoupe(Color paint) {
    Coachwork car{.size = {2.7f, 1.7f, 5.8f}, .axles = {-1.7f, 1.75f}};
    car.Body(
        paint, 0.22f,
        {{-2.9f, 1.24f, 1.16f}, {-1.9f, 1.35f, 1.28f}, {0, 1.35f, 1.14f}, {1.8f, 1.35f, 1.2f}, {2.9f, 1.1f, 0.76f}});
    // No pillars are passed, so the side glass is one unbroken pane between the corners.
    car.Cabin(paint, {1.1f, 1.14f, -2.35f, 1.3f}, {1.76f, 0.88f, -0.95f, 0.15f});
    car.Add(Box({2.5f, 0.07f, 0.5f}).TurnX(10).Move({0, 1.56f, -2.7f}).Paint(kRubber));
    // The struts reach from 1.15 to 1.55: their feet are inside the tail, which is about 1.19 high
    // there, and their heads meet the wing above. The end plates below overlap the wing's tips at
    // 1.25.
    car.Trim(Box({0.08f, 0.4f, 0.26f}).Move({0.8f, 1.35f, -2.65f}).Paint(kRubber).Mirror());
    car.Trim(Box({0.05f, 0.24f, 0.6f}).Move({1.26f, 1.57f, -2.7f}).Paint(paint).Mirror());
    car.Trim(OnBothSides(Patch({2.2f, 0.14f}, kPearl), {1.36f, 0.45f, 0}));
    car.RearBumper(0.38f, kRubber);
    car.Face(0.3f, 1.1f, paint);
    car.TailLamps({0.78f, 0.9f}, {0.8f, 0.18f});
    car.Mirrors({1.27f, 1.25f, 0.7f}, kRubber, 0.16f);
    car.Door(-0.6f, {0.3f, 0.92f});
    return car;
}

Coachwork StationWagon(Color paint) {
    Coachwork car{.size = {2.6f, 2.2f, 6.4f}, .axles = {-1.9f, 2.05f}};
    car.Body(paint, 0.34f, {{-3.2f, 1.22f, 1.32f}, {-2.85f, 1.3f, 1.36f}, {2.8f, 1.3f, 1.26f}, {3.2f, 1.14f, 1.1f}});
    car.Cabin(paint, {1.26f, 1.17f, -3.12f, 1.6f}, {2.06f, 1.02f, -2.75f, 0.8f}, {-1.5f, -0.2f});
    // The panels stand a mere 0.005 off the body's side at 1.3. Flush with it, the two surfaces
    // would flicker.
    car.Add(OnBothSides(Patch({2.6f, 0.5f}, kLeather, 0.1f), {1.305f, 0.78f, 0.07f}));
    car.Trim(Patch({1.5f, 0.45f}, kLeather, 0.08f).Move({0, 0.93f, car.Rear() - 0.01f}));
    AddRoofRails(car, {0.75f, 2.04f, -2.5f}, 0.5f);
    // The load is stacked by its numbers: this box stands on the roof at 2.06 and ends at 2.48,
    // where the next one begins. Raise the roof and the boxes and the roll have to rise with it.
    car.Add(Box({1.3f, 0.42f, 1}).Move({0, 2.27f, -1.9f}).RemoveUnderside().Paint(Rgb(0xD8402A, 0.2f)));
    car.Trim(Box({0.9f, 0.32f, 0.7f}).TurnY(14).Move({0.05f, 2.64f, -1.85f}).Paint(Rgb(0xFFC92E, 0.2f)));
    car.Trim(Capsule(0.28f, 1.4f, 6).TurnZ(90).Move({0, 2.32f, -0.7f}).Paint(Rgb(0x2F6FE0, 0)).Smooth(70));
    car.RearBumper(0.5f, kChrome);
    car.Face(0.5f, 1.14f, kChrome);
    car.TailLamps({1, 0.95f}, {0.26f, 0.46f});
    car.Mirrors({1.28f, 1.42f, 1.15f}, kChrome);
    car.Door(-0.2f, {0.4f, 1.08f});
    return car;
}

Coachwork Offroader(Color paint) {
    Coachwork car = FourByFour(paint, kPlastic);
    // The wheel's outer face is 0.3 behind the tail, and its width of 0.32 takes it 0.02 into the
    // body, so it doesn't hang in the air.
    const Vec3 spare{0.15f, 1.42f, car.Rear() - 0.3f};
    car.near += Wheel(0.52f, 0.32f).TurnY(90).Move(spare);
    // From afar the spare is a flat six-sided plate, 1.04 across, twice the wheel's radius of
    // 0.52.
    car.far += Plate(Oval(Vec2{1.04f}, 6)).Paint(kRubber).Move(spare);
    AddRoofRails(car, {0.85f, 2.56f, -2.4f}, 0.4f);
    car.Add(Lathe({{0, -2}, {0.3f, -1.2f}, {0.36f, 0.4f}, {0, 2}}, 5)
                .Scale({1.3f, 1, 0.7f})
                .TurnX(90)
                .Move({0.2f, 2.85f, -0.9f})
                .Paint(Rgb(0xFF7A1A))
                .Smooth(80));
    return car;
}

Coachwork PickupTruck(Color paint) {
    Coachwork car{.size = {2.7f, 2.4f, 6.6f}, .wheelRadius = 0.56f, .axles = {-1.9f, 2.1f}};
    // The stations at -0.55 and -0.5 are a near-vertical step from the bed's height of 1.4 to the
    // cab's 1.66. They need slightly different z, as the skin is stretched from one station to the
    // next.
    car.Body(paint, 0.5f,
             {{-3.3f, 1.35f, 1.4f},
              {-0.55f, 1.35f, 1.4f},
              {-0.5f, 1.35f, 1.66f},
              {2.9f, 1.35f, 1.58f},
              {3.3f, 1.2f, 1.42f}});
    car.Cabin(paint, {1.58f, 1.22f, -0.5f, 1.75f}, {2.46f, 1.06f, -0.36f, 1.05f});

    // The bed's walls lie 0.002 outside the body, at 1.352 against 1.35 and at -3.302 against
    // -3.3, so that the two paints don't share a plane.
    car.Add(BoxBetween({1.17f, 1.18f, -3.3f}, {1.352f, 1.7f, -0.5f}).RemoveUnderside().Paint(paint).Mirror());
    car.Add(BoxBetween({-1.17f, 1.18f, -3.302f}, {1.17f, 1.7f, -3.15f}).RemoveUnderside().Paint(paint));
    // The crown of the body reaches 1.42 here, and the bed's floor covers it at 1.44. Its width of
    // 2.34 fills the space between the side walls at 1.17.
    car.Trim(Floor({2.34f, 2.7f}).Move({0, 1.44f, -1.85f}).Paint(kRubber));
    car.Trim(Patch({1.7f, 0.2f}, kChrome).Move({0, 1.42f, -3.32f}));
    car.Trim(
        Tube({{-1.1f, 1.6f, -0.75f}, {-0.95f, 2.5f, -0.7f}, {0.95f, 2.5f, -0.7f}, {1.1f, 1.6f, -0.75f}}, {0.07f}, 4)
            .Paint(kChrome));
    // The crate's foot is at 1.425, a little below the bed's floor, which hides the missing
    // underside.
    car.Add(Box({1, 0.75f, 1.4f})
                .TurnY(6)
                .Move({-0.5f, 1.8f, -2.2f})
                .RemoveUnderside()
                .Paint(Rgb(0xE8C254, 0))
                .Mottle(0.08f));
    car.Trim(Cylinder(0.4f, 0.95f, 8).Move({0.62f, 1.9f, -2.5f}).RemoveUnderside().Paint(Rgb(0x2F6FE0, 0.5f)).Smooth());

    car.RearBumper(0.62f, kChrome);
    car.Face(0.7f, 1.2f, kChrome);
    car.TailLamps({1.14f, 1.28f}, {0.28f, 0.6f});
    car.Mirrors({1.34f, 1.78f, 1.35f}, kChrome, 0.3f);
    car.Door(-0.3f, {0.58f, 1.4f});
    return car;
}

}  // namespace velo::vehicles
