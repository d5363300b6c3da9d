#pragma once

#include "platform/system/Preferences.h"

namespace velo {

/// The reminders that bring a player back.
// TODO(#8): plan them, with their rewards.
class PushRewardManager {
public:
    /// The player has opted in.
    static bool ScheduleNotifications() { return Preferences::Current().GetInt(kOptInKey) == 1; }
    static void SetScheduleNotifications(bool on) { Preferences::Current().SetInt(kOptInKey, on ? 1 : 0); }

private:
    static constexpr std::string_view kOptInKey = "ScheduleNotifications";
};

}  // namespace velo
