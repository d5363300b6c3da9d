/*
 * Fills the backend's addresses from the settings file, choosing the server first because the
 * other addresses build on it.
 */
#include "game/persistence/DatabaseSettings.h"

#include "platform/net/Backend.h"
#include "platform/system/Config.h"

namespace velo {

DatabaseSettings DatabaseSettings::FromConfig() {
    std::string server = Config::Text("backend.mainServerURL");
    if (server.empty()) server = Backend::Address();
    // With no server the result is just the configured path, which need not be empty, so the test
    // for a missing backend belongs on mainServerURL.
    const auto on = [&server](const char* name) { return server + Config::Text(name); };
    // The fields from updateFileURL onwards are stored without the server, since their getters put
    // mainServerURL in front; using `on` for them would add it twice. Designated initialisers must
    // keep the order in which the struct declares its fields.
    return {
        .mainServerURL = server,
        .remoteConfigURL = on("backend.remoteConfigURL"),
        .customTokenURL = on("backend.customTokenURL"),
        .leaderboardURL = on("backend.leaderboardURL"),
        .achievementURL = on("backend.achievementURL"),
        .playerAuthURL = on("backend.playerAuthURL"),
        .playerAndroidAuthURL = on("backend.playerAndroidAuthURL"),
        .editorDatabaseURL = on("backend.editorDatabaseURL"),
        .storageURL = on("backend.storageURL"),
        .updateFileURL = Config::Text("backend.updateFileURL"),
        .getPlayerChallengeURL = Config::Text("backend.getPlayerChallengeURL"),
        .submitEventScoreURL = Config::Text("backend.submitEventScoreURL"),
        .shouldClientUploadURL = Config::Text("backend.shouldClientUploadURL"),
        .uploadGhostMetaURL = Config::Text("backend.uploadGhostMetaURL"),
        .selectRandomGhostURL = Config::Text("backend.selectRandomGhostURL"),
    };
}

}  // namespace velo
