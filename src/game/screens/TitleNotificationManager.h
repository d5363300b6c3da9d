#pragma once

#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

class Dialog;

/// Shows, on the title screen, a message that the backend's remote configuration holds. It outlasts scenes, since
/// that configuration usually arrives before the title is up.
class TitleNotificationManager : public SingletonScript<TitleNotificationManager> {
public:
    TitleNotificationManager();

    bool HasMessage() const { return !message_.empty(); }
    void CheckForMessage();
    /// Once for each `CheckForMessage`.
    void ShowMessage();

    void DoActionEvent(Dialog& dialog);
    static void OpenAppStore();

private:
    void OnEnable() override;

    std::string title_, message_, button_;
    int action_ = 0;  ///< 0 opens the store page; anything else only closes the dialog.
    bool hasSeenMessage_ = false;
};

}  // namespace velo
