#pragma once

#include <array>
#include <string_view>

namespace velo {

/// The lessons of the tutorial run, in the order of their panels. Stored and compared as these numbers.
enum class TutorialSection {
    TiltMovement = 0,
    TiltBraking = 1,
    TiltBoosting = 2,
    TouchMovement = 3,
    TouchBraking = 4,
    TouchBoosting = 5,
    Obstacles = 6,
    Obstacles2 = 7,
    Complete = 8,
};

inline constexpr int kTutorialSectionCount = 9;

/// The name that analytics events carry.
constexpr std::string_view SectionName(TutorialSection section) {
    constexpr std::array<std::string_view, kTutorialSectionCount> kNames{
        "TiltMovement",  "TiltBraking", "TiltBoosting", "TouchMovement", "TouchBraking",
        "TouchBoosting", "Obstacles",   "Obstacles2",   "Complete"};
    return kNames[static_cast<int>(section)];
}

}  // namespace velo
