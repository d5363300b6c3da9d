#pragma once

#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "platform/system/DateTime.h"
#include "platform/system/Preferences.h"

namespace velo {

/// Holds the player's consent to reminders, and is the one place that would hand a reminder to the desktop. None is
/// ever delivered, since the desktop has no service that would wake the game: a planned reminder goes no further than
/// the list of this process, and so no reminder ever brings a reward to collect at the title.
class PushRewardManager : public SingletonScript<PushRewardManager> {
public:
    /// What was handed over, while the player had opted in.
    struct Planned {
        DateTime fireDate;
        std::string title, subtext, body;
    };

    /// The player has opted in; off until the settings say otherwise.
    static bool ScheduleNotifications() { return Preferences::Current().GetInt(kOptInKey) == 1; }
    static void SetScheduleNotifications(bool on) { Preferences::Current().SetInt(kOptInKey, on ? 1 : 0); }

    void ScheduleLocalNotifications(DateTime fireDate, std::string title, std::string subtext, std::string body);
    void CancelLocalNotifications() { planned_.clear(); }

    const std::vector<Planned>& PlannedNotifications() const { return planned_; }

private:
    static constexpr std::string_view kOptInKey = "ScheduleNotifications";

    std::vector<Planned> planned_;
};

}  // namespace velo
