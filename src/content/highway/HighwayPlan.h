#pragma once

#include <string>
#include <vector>

#include "content/highway/Roadside.h"
#include "game/world/Highway.h"
#include "game/world/HighwaySegment.h"

namespace velo {

struct SegmentPlan {
    std::string name;  ///< Stored in level files.
    HighwaySegmentType type;
    void (*dress)(Roadside&);
    /// Adds what cannot be merged into the roadside's meshes, in the same space.
    void (*addExtras)(Object&) = nullptr;
};

/// A board on posts, with a picture from assets/images/highway/.
struct SignPlan {
    std::string picture;
    Vec2 size;
    float clearance;  ///< From the ground to the board.
    float x;
};

/// Everything that makes one highway what it is.
struct HighwayPlan {
    HighwayLook look;
    Color zenith, lowSky;  ///< The sky passes from the fog's colour at the horizon through `lowSky` to `zenith`.
    Color asphalt, verge;  ///< `verge` is what drifts onto the shoulders.
    std::vector<SegmentPlan> segments;
    std::vector<SignPlan> signs;
    std::string overheadSign;
    Shape (*bridge)();  ///< Across the road at z = 0.
    /// What stands on the horizon all round the origin, in its finished colours: see Backdrop.h.
    Shape (*backdrop)(const HighwayPlan&);
};

HighwayPlan SuburbanHighway();
HighwayPlan DesertHighway();
HighwayPlan SnowMountainHighway();
HighwayPlan RedwoodHighway();

const std::vector<HighwayPlan>& HighwayPlans();

/// The way the sun shines on every highway: from behind the rider's left shoulder, onto the backs of the cars.
inline Quat SunRotation() { return Euler(44, 48, 0); }

}  // namespace velo
