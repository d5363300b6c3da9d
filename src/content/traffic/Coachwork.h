#pragma once

#include <optional>
#include <vector>

#include "content/kit/Solids.h"
#include "content/traffic/Decals.h"

namespace velo {

// The alpha of a vehicle's colours is their gloss.
inline constexpr Color kRubber = Rgb(0x24262C, 0.05f);
inline constexpr Color kPlastic = Rgb(0x3A3E48, 0.2f);
inline constexpr Color kChrome = Rgb(0xDDE4EC, 1.6f);
inline constexpr Color kGlass = Rgb(0x1C3350, 1.1f);
inline constexpr Color kPearl = Rgb(0xF6F7FA);
inline constexpr Color kTailRed = Rgb(0xE0141E);

/// A vehicle in the making. It stands on y = 0 with its nose to +z, and is modelled at two levels of detail at once.
struct Coachwork {
    /// A cross-section of a body.
    struct Station {
        float z, halfWidth, top;
    };
    /// The floor or the roof of a cabin.
    struct Deck {
        float y, halfWidth, rear, front;
    };
    /// The right-hand cluster of rear lamps; the left one mirrors it.
    struct TailLamp {
        Vec3 center;
        Vec2 size;

        /// The red and the amber part, as faces. A wide cluster has its amber outermost, and a tall one on top.
        Shape Red() const;
        Shape Amber() const;
    };

    Vec3 size;  ///< Of its collider, which is centred over the origin.
    float wheelRadius = 0.48f;
    std::vector<float> axles;  ///< Their z.

    Shape near, far;
    TailLamp tailLamp{};
    std::optional<Vec3> lightBar;

    float Rear() const { return -size.z / 2; }
    float Front() const { return size.z / 2; }

    /// At both levels.
    void Add(const Shape& shape);
    /// Only from close by.
    void Trim(const Shape& shape) { near += shape; }

    /// A rounded body above `sill`, through stations from rear to front, with an arch over each axle.
    void Body(Color paint, float sill, const std::vector<Station>& stations);
    /// Glass all round between a pillar at each corner, and further pillars at the z of `pillars`.
    void Cabin(Color paint, Deck floor, Deck roof, const std::vector<float>& pillars = {});
    /// A row of panes along both sides.
    void SideWindows(float x, Vec2 bottomAndTop, Vec2 rearAndFront, int count);

    /// With a number plate above it.
    void RearBumper(float y, Color color);
    /// A bumper, a grille and headlamps.
    void Face(float y, float halfWidth, Color bumper);
    void TailLamps(Vec2 center, Vec2 lampSize);
    void Mirrors(Vec3 place, Color color, float height = 0.2f);
    /// A seam and a handle on both sides.
    void Door(float z, Vec2 bottomAndTop);
};

/// Something that faces -z, put on both sides of a vehicle so that it reads the right way round on each.
Shape OnBothSides(const Shape& facing, Vec3 rightSide);
/// Facing -z.
Shape Patch(Vec2 size, Color color, float chamfer = 0);
/// The same of glass, lighter towards the top.
Shape WindowPane(Vec2 size, float chamfer = 0);
/// A wheel about the x axis, with its outer face at x = 0 and looking to +x.
Shape Wheel(float radius, float width);
/// The same with few corners.
Shape PlainWheel(float radius, float width);

}  // namespace velo
