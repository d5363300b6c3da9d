#pragma once

namespace velo {

class PowerUpManager;

/// Gives the manager its five pick-ups and their sounds.
void SetUpPowerUps(PowerUpManager& manager);

}  // namespace velo
