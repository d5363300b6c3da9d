/*
 * Models two vans and two buses, each as a `Coachwork` that is given its measures, filled part by
 * part and returned by value. Both vans start from one shell and add their own trim; each bus has
 * its own body. The rear lies at negative z, heights count up from the ground, and many parts are
 * made on one side and mirrored. Flat parts stand a little off the surface behind them, so that
 * the two do not flicker.
 */
#include "content/traffic/Lamps.h"
#include "content/traffic/VehicleModels.h"

namespace velo::vehicles {
namespace {

// Puts a part 0.02 behind the rear. With a van's rear at -3.3 that is -3.32, which also clears the
// upper box, whose back is at -3.305.
Vec3 OnBack(const Coachwork& vehicle, float x, float y) { return {x, y, vehicle.Rear() - 0.02f}; }

/// A tall box behind a short-nosed cab.
Coachwork Van(Color lower, Color upper) {
    Coachwork van{.size = {2.8f, 2.9f, 6.6f}, .wheelRadius = 0.52f, .axles = {-1.9f, 2.1f}};
    van.Body(lower, 0.42f, {{-3.3f, 1.4f, 1.62f}, {2.4f, 1.4f, 1.62f}, {3.3f, 1.22f, 1.25f}});
    // `Symmetric` completes the outline from one half, listed from the foot of the wall up to the
    // roof. The box ends 0.005 behind the body's end at -3.3, so that the two rear faces do not
    // coincide.
    const Outline section = Symmetric({{1.4f, 1.4f}, {1.4f, 2.66f}, {1.3f, 2.9f}, {1.05f, 2.98f}});
    van.Add(Loft({AcrossZ(section, {0, 0, -3.305f}), AcrossZ(section, {0, 0, 0.9f})})
                .RemoveUnderside()
                .Paint(upper)
                .Smooth(48));
    van.Cabin(upper, {1.56f, 1.28f, 0.7f, 2.5f}, {2.7f, 1.16f, 0.7f, 1.8f});
    van.RearBumper(0.55f, kPlastic);
    van.Face(0.6f, 1.22f, kPlastic);
    van.TailLamps({1.18f, 1.2f}, {0.28f, 0.7f});
    van.Mirrors({1.42f, 1.85f, 2.1f}, kPlastic, 0.36f);
    van.Door(0.8f, {0.5f, 1.38f});
    return van;
}

/// Slats over an engine.
Shape Louvres(Vec2 size, int count) {
    // A height of 0.5 with 4 slats gives a pitch of 0.125 and slats of about 0.069, with gaps of
    // about 0.056 between them. `count` must not be zero.
    const float pitch = size.y / static_cast<float>(count);
    return Patch({size.x, pitch * 0.55f}, kRubber).Repeat(count, {0, pitch, 0});
}

}  // namespace

Coachwork DeliveryVan(Color paint) {
    Coachwork van = Van(paint, paint);
    van.Add(OnBothSides(Sticker(decal::kParcels, 3.6f), {1.42f, 2.05f, -1.2f}));
    van.Add(WindowPane({0.95f, 0.65f}, 0.1f).Move(OnBack(van, 0.6f, 2.35f)).Mirror());
    van.Trim(Patch({0.04f, 1.8f}, kRubber).Move(OnBack(van, 0, 1.98f)));
    van.Trim(Patch({0.26f, 0.08f}, kChrome).Move(OnBack(van, 0.2f, 1.25f)).Mirror());
    van.Add(Sticker(decal::kParcels, 1.8f).Move(OnBack(van, 0, 1.66f) - kForward * 0.01f));
    return van;
}

Coachwork IceCreamVan(Color paint) {
    static constexpr Color kCream = Rgb(0xFFF7EA), kBerry = Rgb(0xF0408C, 0.2f);
    Coachwork van = Van(paint, kCream);
    van.SideWindows(1.4f, {1.7f, 2.45f}, {-2.6f, 0.3f}, 2);
    // Eight stripes 0.38 wide at steps of 0.38 meet edge to edge. Their centres run from -2.48 to
    // 0.18, which covers the windows from -2.6 to 0.3. The tilt comes before the quarter turn, so
    // that the awning slopes away from the wall.
    for (int stripe = 0; stripe < 8; ++stripe) {
        const Vec3 place{1.46f, 2.52f, -2.48f + 0.38f * static_cast<float>(stripe)};
        van.Trim(Patch({0.38f, 0.36f}, stripe % 2 == 0 ? kBerry : kPearl).TurnX(18).TurnY(-90).Move(place).Mirror());
    }
    van.Trim(OnBothSides(Sticker(decal::kIceCream, 2, 0.55f), {1.42f, 0.95f, -0.25f}));
    van.Add(WindowPane({2, 0.6f}, 0.12f).Move(OnBack(van, 0, 1.9f)));
    van.Add(Sticker(decal::kIceCream, 2.2f).Move(OnBack(van, 0, 2.55f)));

    const Shape wafer = Lathe({{0.1f, 0}, {0.46f, 1}}, 6, {.capped = false}).Paint(Rgb(0xE0A050, 0)).Mottle(0.1f);
    const auto scoop = [](int sides) {
        return Sphere(0.56f, sides, sides / 2).Move({0, 1.25f, 0}).Paint(kBerry).Smooth(80);
    };
    const Shape cherry = Sphere(0.15f, 5, 3).Move({0, 1.88f, 0}).Paint(kTailRed).Smooth(90);
    // Tilted while its foot is at the origin, and only then moved to the roof; the other order
    // would swing it out of place. The far shape makes do with fewer sides and no cherry.
    van.near += (wafer + scoop(9) + cherry).TurnX(-14).Move({0, 2.9f, -1.2f});
    van.far += (wafer + scoop(6)).TurnX(-14).Move({0, 2.9f, -1.2f});
    return van;
}

Coachwork SchoolBus(Color paint) {
    Coachwork bus{.size = {3.2f, 3.9f, 13}, .wheelRadius = 0.68f, .axles = {-3.2f, 4.9f}};
    bus.Body(paint, 0.62f, {{-6.5f, 1.6f, 2.2f}, {5.8f, 1.6f, 2.2f}, {6.5f, 1.35f, 1.9f}});
    const Outline section = Symmetric({{1.6f, 1.98f}, {1.6f, 3.4f}, {1.4f, 3.75f}, {0.8f, 3.95f}});
    // Tells the top from the sides by slope. The face from (1.4, 3.75) to (0.8, 3.95) has a normal
    // of about 0.95 in y and turns pearl; the steeper one below it has about 0.5 and keeps the
    // paint.
    const auto isRoof = [](const Shape::Face& face) { return face.Normal().y > 0.8f; };
    bus.Add(Loft({AcrossZ(section, {0, 0, -6.505f}), AcrossZ(section, {0, 0, 4.2f})})
                .RemoveUnderside()
                .Paint(paint)
                .PaintIf(isRoof, kPearl)
                .Smooth(48));
    bus.SideWindows(1.6f, {2.35f, 3.25f}, {-6.2f, 4}, 9);
    bus.Trim(WindowPane({2.8f, 1}).TurnY(180).Move({0, 2.85f, 4.22f}));
    bus.Add(OnBothSides(Patch({10.6f, 0.1f}, kRubber).Repeat(2, {0, 0.45f, 0}), {1.62f, 1.65f, -1.15f}));
    bus.Trim(OnBothSides(Sticker(decal::kSchoolBus, 2.8f), {1.62f, 1.15f, 0.8f}));

    bus.Add(WindowPane({1.1f, 0.85f}, 0.1f).Move(OnBack(bus, 0, 2.7f)));
    bus.Add(WindowPane({0.65f, 0.85f}).Move(OnBack(bus, 1.08f, 2.7f)).Mirror());
    bus.Trim(WindowPane({1.1f, 0.55f}, 0.1f).Move(OnBack(bus, 0, 1.72f)));
    bus.Trim(Patch({0.04f, 2.1f}, kRubber).Move(OnBack(bus, 0.66f, 2.12f)).Mirror());
    bus.Add(Sticker(decal::kSchoolBus, 1.8f).Move(OnBack(bus, 0, 3.48f)));
    bus.Trim(Plate(Oval(Vec2{0.3f}, 8)).Paint(kTailRed).Move(OnBack(bus, 1.17f, 3.42f)).Mirror());
    bus.RearBumper(0.75f, kRubber);
    bus.Face(0.9f, 1.35f, kRubber);
    bus.TailLamps({1.2f, 1.55f}, {0.38f, 0.8f});
    bus.Mirrors({1.7f, 2.7f, 4.2f}, kRubber, 0.5f);
    return bus;
}

Coachwork TourBus(Color paint) {
    Coachwork bus{.size = {3.2f, 4.2f, 16}, .wheelRadius = 0.68f, .axles = {-5.6f, -3.85f, 5.3f}};
    bus.Body(paint, 0.45f, {{-8, 1.52f, 2.55f}, {-7.7f, 1.6f, 2.55f}, {7.6f, 1.6f, 2.55f}, {8, 1.45f, 2.2f}});
    bus.Cabin(kPearl, {2.4f, 1.54f, -7.97f, 7.85f}, {3.75f, 1.48f, -7.85f, 7.3f}, Steps(-5.8f, 5.4f, 6));
    bus.Add(BoxBetween({-1.5f, 3.55f, -7.9f}, {1.5f, 4.1f, 7.35f}, 0.2f).RemoveUnderside().Paint(kPearl).Smooth(50));
    bus.Trim(BoxBetween({-0.9f, 4.1f, -6.8f}, {0.9f, 4.32f, -4}).RemoveUnderside().Paint(kChrome));
    bus.Add(OnBothSides(Patch({15.2f, 0.6f}, kPearl), {1.61f, 1.98f, 0}));
    bus.Trim(OnBothSides(Sticker(decal::kCoachLine, 3.6f, 0.85f), {1.63f, 1.85f, 0.8f}));
    for (const float z : Steps(-2.6f, 3.6f, 3)) bus.Door(z, {0.52f, 1.38f});

    bus.Add(Sticker(decal::kCoachLine, 2.4f).Move(OnBack(bus, 0, 2.05f)));
    bus.Trim(Louvres({1.6f, 0.5f}, 4).Move(OnBack(bus, 0, 1.2f)));
    // These lamps sit on the upper deck, whose back is at -7.9, so `OnBack` would leave them
    // floating behind it. Steps of 0.35 from -0.35 centre the three.
    bus.Trim(Patch({0.2f, 0.1f}, kAmber).Repeat(3, {0.35f, 0, 0}).Move({-0.35f, 3.82f, -7.92f}));
    bus.RearBumper(0.58f, kPlastic);
    bus.Face(0.65f, 1.45f, kPlastic);
    bus.TailLamps({1.22f, 1.25f}, {0.36f, 0.85f});
    bus.Mirrors({1.68f, 3, 7.6f}, kRubber, 0.6f);
    return bus;
}

}  // namespace velo::vehicles
