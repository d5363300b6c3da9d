/*
 * Adds a reminder to a list in memory if the player has opted in, and otherwise drops it without
 * logging anything.
 */
#include "game/services/PushRewardManager.h"

#include "platform/system/Log.h"

namespace velo {

void PushRewardManager::ScheduleLocalNotifications(DateTime fireDate, std::string title, std::string subtext,
                                                   std::string body) {
    if (!ScheduleNotifications()) return;
    // Logged before the push, which moves the title away.
    Log::Info("Planned the reminder \"{}\"", title);
    planned_.push_back({fireDate, std::move(title), std::move(subtext), std::move(body)});
}

}  // namespace velo
