#pragma once

#include <array>
#include <string_view>

namespace velo {

enum class PowerUpType {
    Revive = 0,
    Multiplier2X = 1,
    Multiplier3X = 2,
    Multiplier4X = 3,
    EngineParts = 4,
    Boost = 5,
    BoostBonus = 6,  ///< Earned by a chain of close calls, not picked up.
    Invincible = 7,
};

constexpr std::string_view ToString(PowerUpType type) {
    constexpr std::array kNames{"Revive",      "Multiplier2X", "Multiplier3X", "Multiplier4X",
                                "EngineParts", "Boost",        "BoostBonus",   "Invincible"};
    return kNames.at(static_cast<size_t>(type));
}

}  // namespace velo
