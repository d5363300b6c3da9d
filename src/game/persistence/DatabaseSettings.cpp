#include "game/persistence/DatabaseSettings.h"

#include "platform/system/Config.h"

namespace velo {

DatabaseSettings DatabaseSettings::FromConfig() {
    return {
        .mainServerURL = Config::Text("backend.mainServerURL"),
        .playerAuthURL = Config::Text("backend.playerAuthURL"),
        .playerAndroidAuthURL = Config::Text("backend.playerAndroidAuthURL"),
        .editorDatabaseURL = Config::Text("backend.editorDatabaseURL"),
        .storageURL = Config::Text("backend.storageURL"),
        .updateFileURL = Config::Text("backend.updateFileURL"),
        .getPlayerChallengeURL = Config::Text("backend.getPlayerChallengeURL"),
        .submitEventScoreURL = Config::Text("backend.submitEventScoreURL"),
        .shouldClientUploadURL = Config::Text("backend.shouldClientUploadURL"),
        .uploadGhostMetaURL = Config::Text("backend.uploadGhostMetaURL"),
        .selectRandomGhostURL = Config::Text("backend.selectRandomGhostURL"),
    };
}

}  // namespace velo
