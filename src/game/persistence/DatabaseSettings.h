#pragma once

#include <string>

namespace velo {

/// Every address of the backend. A cloud function's is `mainServerURL` and its own field run together, so either may
/// hold the host. `mainServerURL` is empty when the game plays without a backend.
struct DatabaseSettings {
    /// With the paths of the "backend" group of the settings file, on the backend that the start-up chose, unless the
    /// file names a `mainServerURL` of its own.
    static DatabaseSettings FromConfig();

    std::string mainServerURL;
    std::string remoteConfigURL, customTokenURL;
    std::string leaderboardURL, achievementURL;
    std::string playerAuthURL, playerAndroidAuthURL;  ///< Sign-in: the other edition's, and this one's.
    std::string editorDatabaseURL;
    std::string storageURL;
    std::string updateFileURL, getPlayerChallengeURL, submitEventScoreURL;
    std::string shouldClientUploadURL, uploadGhostMetaURL, selectRandomGhostURL;

    std::string GetSelectRandomGhostURL() const { return mainServerURL + selectRandomGhostURL; }
    std::string GetShouldClientUploadURL() const { return mainServerURL + shouldClientUploadURL; }
    std::string GetUploadGhostMetaURL() const { return mainServerURL + uploadGhostMetaURL; }
    std::string GetUpdateFileURL() const { return mainServerURL + updateFileURL; }
    std::string GetPlayerChallengeURL() const { return mainServerURL + getPlayerChallengeURL; }
    const std::string& GetPlayerAuthURL() const { return playerAuthURL; }
    const std::string& GetPlayerAndroidAuthURL() const { return playerAndroidAuthURL; }
    const std::string& GetEditorDatabaseURL() const { return editorDatabaseURL; }
    const std::string& GetStorageURL() const { return storageURL; }
    /// The name that the content server knows this edition by.
    static std::string GetOS() { return "Android"; }
};

}  // namespace velo
