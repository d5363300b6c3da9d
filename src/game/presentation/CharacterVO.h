#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace velo {

/// Everything that one rider says.
struct CharacterVO {
    using Clips = std::vector<AudioClipPtr>;

    /// Followed by the rider's key, a bank's path among the resources.
    static constexpr const char* kResourceFolder = "Character Audio/";
    /// The folders that the lists are gathered from, in the order of the fields.
    static constexpr std::array<std::string_view, 11> CollectionPaths = {
        "Game_Close_Call/",  "Game_Crashed/",     "Game_Gibberish/",  "Game_Start/",
        "Menu_Idle/",        "Menu_Idle_Funny/",  "Game_Ride_Again/", "Menu_Lets_Ride/",
        "Crash_Pain_Minor/", "Crash_Pain_Major/", "Crash_Pain_Mega/",
    };

    std::string name;  ///< The rider's key.
    Clips closeCallCrumbs, crashedCrumbs, gibberishCrumbs, levelStartCrumbs;
    Clips menuIdleCrumbs, menuIdleFunnyCrumbs, playAgainCrumbs, letsRideCrumbs;
    Clips softHitClips, hardHitClips, yellingClips;

    /// Fills the list of that index in `CollectionPaths`, if there is one.
    void SetAudio(size_t index, Clips clips) {
        const std::array lists = {&closeCallCrumbs, &crashedCrumbs,       &gibberishCrumbs, &levelStartCrumbs,
                                  &menuIdleCrumbs,  &menuIdleFunnyCrumbs, &playAgainCrumbs, &letsRideCrumbs,
                                  &softHitClips,    &hardHitClips,        &yellingClips};
        if (index < lists.size()) *lists[index] = std::move(clips);
    }
};

}  // namespace velo
