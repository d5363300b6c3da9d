#pragma once

#include "game/world/PowerUp.h"

namespace velo {

/// A power-up of a fixed course. These are drawn anew for each run, and never recorded.
struct SimulatedPU {
    PowerUpType type;
    int laneNumber;
    Vec3 position;
    Ref<PowerUp> powerUp;  ///< The pooled power-up that is showing it.

    void Update() {
        if (powerUp && !powerUp->IsAlive()) powerUp = nullptr;
    }
};

}  // namespace velo
