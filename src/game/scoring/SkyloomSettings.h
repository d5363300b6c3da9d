#pragma once

namespace velo {

/// The version of each catalogue's format that this build accepts.
struct SkyloomSettings {
    int challengesVersion = 100;
    int rewardsVersion = 100;
    int itemsVersion = 100;
    int eventsVersion = 100;
};

}  // namespace velo
