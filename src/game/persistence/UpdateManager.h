#pragma once

#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

class Dialog;

enum class VersionStatus { Unknown = 0, Latest = 1, Previous = 2 };

/// Compares this build's version with the newest that the remote configuration names, once a process. Only the newest
/// version may download newer content; an older one offers the update on the title screen.
class UpdateManager : public SingletonScript<UpdateManager> {
public:
    /// Once, when the check has run.
    static inline Event<VersionStatus> checkedVersionEvent;

    int gameVersion = 210;
    std::string message = "Zoom over and get the latest update for the latest challenges and events!";

    UpdateManager();

    VersionStatus Status() const { return status_; }
    void CheckVersion();
    /// The update dialog, once a process, when this version is out of date.
    void ShowMessage();
    void DoActionEvent(Dialog& dialog);
    static void OpenAppStore();

private:
    void OnEnable() override;
    void OnStart() override;

    VersionStatus status_ = VersionStatus::Unknown;
    bool hasSeenMessage_ = false, hasCheckedVersion_ = false;
};

}  // namespace velo
