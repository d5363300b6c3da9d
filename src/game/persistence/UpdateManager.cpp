/*
 * Compares the build's number with the one in the remote configuration as soon as the cloud is
 * connected, and announces the result. The check may be set off by the connection event or at the
 * start, whichever comes first, and the dialog depends on its outcome.
 */
#include "game/persistence/UpdateManager.h"

#include "game/persistence/Cloud.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {

using CVN::Cloud;

// The dialog's button finds its handler by this name, so it must match the one given to SetEvent.
UpdateManager::UpdateManager() { Answer("DoActionEvent", &UpdateManager::DoActionEvent); }

void UpdateManager::OnEnable() { Listen(Cloud::connectedToServerEvent, &UpdateManager::CheckVersion); }

// The connection may have come before this manager did.
void UpdateManager::OnStart() {
    if (Cloud::i()->ConnectionStatus() == CVN::CloudStatus::ConnectedToServer) CheckVersion();
}

void UpdateManager::CheckVersion() {
    if (std::exchange(hasCheckedVersion_, true)) return;
    const int64_t remote = Cloud::i()->GetRemoteConfigLong("CurrentGameVersion", gameVersion);
    // With a build of 210, a remote 211 gives Previous and 210 gives Latest. Zero or less leaves
    // the status Unknown, and the event is raised all the same.
    if (remote > gameVersion) {
        status_ = VersionStatus::Previous;
    } else if (remote > 0) {
        status_ = VersionStatus::Latest;
    }
    checkedVersionEvent.Raise(status_);
}

void UpdateManager::ShowMessage() {
    // The status is tested first, so a call made before the check does not use up the one showing.
    if (status_ != VersionStatus::Previous || std::exchange(hasSeenMessage_, true)) return;
    DialogManager::i()->ShowOneButtonDialog("Update Now!", message, "Update").SetEvent(0, Owner(), "DoActionEvent");
}

void UpdateManager::DoActionEvent(Dialog& dialog) {
    OpenAppStore();
    dialog.Hide();
}

void UpdateManager::OpenAppStore() { Opener::Open(Config::Text("links.storePage")); }

}  // namespace velo
