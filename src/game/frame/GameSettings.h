#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/Rangef.h"

namespace velo {

class BikeInfo;
class CharacterInfo;

/// The default loadout and the tuning of a run. Speeds are in the rider's units: one is 0.75 world units a second.
struct GameSettings {
    static constexpr const char* kResourcePath = "Game Settings";

    /// The settings that the game ships with.
    static std::shared_ptr<GameSettings> Shipped();

    std::string defaultCharacter, defaultOutfit, defaultHelmet;
    std::string defaultMotorcycle, defaultPaintJob, defaultWheels, defaultEngine;
    std::vector<std::string> otherDefaultUnlockedItems;
    /// What stands in for a rider or bike key that names no record.
    std::shared_ptr<CharacterInfo> defaultCharacterInfo;
    std::shared_ptr<BikeInfo> defaultBikeInfo;
    int maxItemUnlockLevel = 50;

    /// The minimum speed at the start and at the end of the cruising ramp.
    Rangef motorcycleCruisingSpeedRange{160, 300};
    float cruisingRampTime = 30;             ///< Seconds.
    float spawnDifficultyRampTime = 30;      ///< Seconds over which live traffic grows to its densest.
    float boostMultiplierCooldownTime = 20;  ///< Seconds.
    float multiplayerMotorcycleStartSpeed = 160;
    float multiplayerGameLength = 60;  ///< Seconds.
    float tutorialMotorcycleSpeed = 160;
    float turnAnimationStrengthDelta = 5;  ///< How quickly the lean follows the steering.
    float turnMultiplier = 10;             ///< Degrees of yaw a second at full steering.
};

}  // namespace velo
