/*
 * Reads a notice from the remote configuration on each connection to the server, and shows it in a
 * dialog with one button. CheckForMessage fills the fields, ShowMessage builds the dialog from
 * them, and the button's press comes back to DoActionEvent.
 */
#include "game/screens/TitleNotificationManager.h"

#include "game/persistence/Cloud.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "platform/system/Config.h"
#include "platform/window/Opener.h"

namespace velo {

using CVN::Cloud;

TitleNotificationManager::TitleNotificationManager() {
    // The name must match the one ShowMessage gives to SetEvent, or the press would find no
    // handler.
    Answer("DoActionEvent", &TitleNotificationManager::DoActionEvent);
}

void TitleNotificationManager::OnEnable() {
    Listen(Cloud::connectedToServerEvent, &TitleNotificationManager::CheckForMessage);
}

void TitleNotificationManager::CheckForMessage() {
    const Cloud& cloud = *Cloud::i();
    title_ = cloud.GetRemoteConfigString("TitleNotificationHeader", "");
    message_ = cloud.GetRemoteConfigString("TitleNotificationMessage", "");
    button_ = cloud.GetRemoteConfigString("TitleNotificationButton", "");
    action_ = static_cast<int>(cloud.GetRemoteConfigLong("TitleNotificationButtonAction", 0));
    // A new fetch makes the notice due again, even if its text hasn't changed.
    hasSeenMessage_ = false;
}

void TitleNotificationManager::ShowMessage() {
    // An empty message returns before the exchange, so it doesn't use up the one showing.
    if (!HasMessage() || std::exchange(hasSeenMessage_, true)) return;
    DialogManager::i()->ShowOneButtonDialog(title_, message_, button_).SetEvent(0, Owner(), "DoActionEvent");
}

void TitleNotificationManager::DoActionEvent(Dialog& dialog) {
    if (action_ == 0) OpenAppStore();
    dialog.Hide();
}

void TitleNotificationManager::OpenAppStore() { Opener::Open(Config::Text("links.storePage")); }

}  // namespace velo
