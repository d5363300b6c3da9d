#pragma once

#include <string>

#include "engine/scene/Template.h"

namespace velo {

/// Switches for developers, reached through `CVN::Cloud`. The game reads the first three; the rest are only carried.
struct DebugSettings {
    bool dontUploadGhosts = false;           ///< A recorded run is written, and not sent.
    bool loadLocalSkyloomFilesOnly = false;  ///< Events come from the shipped file, even if a newer one is there.
    std::string forceMapChallenge;           ///< The key of a challenge for a debug pin.

    bool invinciblePlayer = false;
    bool skipTutorial = false;
    int forceHighway = -1;
    Template forceHighwayPrefab;
    bool forceNewSpawningLogic = false;
    bool dontShowAds = false;
    bool showFramerate = false;
    bool autoRefillBoosts = false;
    bool loadLocalSaveOnly = false;
    bool forceShowNews = false;
    bool forceSaveGhost = false;
    bool forceAllScoringToSinglePoint = false;
    bool followOpponent = false;
    int forceUnlockLevel = -1;
    bool forceResetMap = false;
    bool forceMapBox = false;
    bool forceRewardedSilverMapBox = false;
    bool forceRewardedInfiniteBoostsMapBox = false;
    bool forceShowNewItemsAvailableScreen = false;
    int forceQualityLevel = -1;
    bool launchToStore = false;
    bool unlockAllItems = false;
    bool levelUnlockAllItems = false;
    bool hiddenItemsForSale = false;
    bool forceShowUpgradeDialog = false;
    bool randomizeCharacter = false;
    bool forceCharacter = false;
    std::string selectedCharacter = "SpeedJunkie", selectedOutfit, selectedHelmet;
    std::string selectedBike = "Patriot", selectedPaintJob, selectedWheels, selectedEngine;
};

}  // namespace velo
