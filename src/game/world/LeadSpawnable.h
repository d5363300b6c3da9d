#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace velo {

class Car;
class Hazard;
class Roadblock;

/// The last thing that was placed in a lane, even if the pool has reused it since. At most one of the three is set.
struct LeadSpawnable {
    Ref<Car> car;
    Ref<Hazard> hazard;
    Ref<Roadblock> roadblock;

    /// The origin when there is none.
    Vec3 GetFrontPosition() const;
};

}  // namespace velo
