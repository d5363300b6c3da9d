#pragma once

#include "content/kit/Shape.h"
#include "content/riders/Livery.h"
#include "content/riders/Moves.h"

namespace velo {

/// The measures of a motorcycle, which stands on y = 0 with its nose to -z. Of a pair, the left one (+x) is given.
struct BikeDesign {
    enum class Kind { Roadster, Scooter, Dirt, Sport, Cruiser, Chopper };

    std::string key;
    Kind kind;
    Posture posture;
    Vec3 head;  ///< The top of the steering axis, which runs down to the front axle.
    Vec3 grip, peg;
    float frontZ, wheelRadius, tyreWidth;
    float power;                    ///< A factor of what its engines give.
    std::vector<Livery> paintJobs;  ///< In the order of the bike's record.

    Vec3 FrontAxle() const { return {0, wheelRadius, frontZ}; }
    Vec3 RearAxle() const { return {0, wheelRadius, 0.82f}; }
    float SeatHeight() const { return posture.hips.y - 0.12f; }
    Vec3 Muffler() const { return {0.24f, kind == Kind::Dirt || kind == Kind::Sport ? 0.68f : 0.42f, 1.12f}; }
    Vec3 Headlamp() const { return head + Vec3{0, -0.09f, kind == Kind::Sport ? -0.42f : -0.22f}; }
    Vec3 TailLamp() const { return {0, SeatHeight() + 0.03f, 1.1f}; }
};

const std::vector<BikeDesign>& BikeDesigns();

/// The material slots of a chassis or a fork.
enum BikeSlot { kPaintSlot, kMatteSlot, kChromeSlot };

Shape ChassisShape(const BikeDesign& design);
Shape ForkShape(const BikeDesign& design);
/// About its axle. `style` is 0 for cast, 1 for spoked and 2 for disc.
Shape WheelShape(const BikeDesign& design, int style, float width);
/// `tune` runs from 0 to 2.
Shape EngineShape(const BikeDesign& design, int tune);

/// Every bike's model, paint jobs, wheels and engines.
void RegisterBikeModels();

}  // namespace velo
