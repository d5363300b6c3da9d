#pragma once

namespace velo {

enum class MotorcycleControlScheme {
    BoostOnly = 0,  ///< No brake and no taunts.
    AccelerateAndBrake = 1,
};

}  // namespace velo
