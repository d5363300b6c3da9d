#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Lays out the traffic of runs whose course is fixed in advance.
// TODO(#6): all but the clock.
class PvPSpawnManager : public SingletonScript<PvPSpawnManager> {
public:
    /// The course's clock, in seconds.
    float SpawningTime() const { return spawningTime; }

    float spawningTime = 0;
};

}  // namespace velo
