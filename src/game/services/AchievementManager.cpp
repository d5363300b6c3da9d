#include "game/services/AchievementManager.h"

#include "game/persistence/CloudPrefs.h"
#include "platform/system/Log.h"

namespace velo {

void AchievementManager::OnCreate() {
    for (Achievement& achievement : achievements) achievement.completed = CloudPrefs::GetInt(achievement.name, 0) == 1;
}

Achievement* AchievementManager::GetAchievement(const std::string& name) {
    const auto found = std::ranges::find(achievements, name, &Achievement::name);
    if (found != achievements.end()) return &*found;
    Log::Info("Achievement not found: {}", name);
    return nullptr;
}

void AchievementManager::ReportAchievement(const std::string& name, float completion) {
    Achievement* achievement = i()->GetAchievement(name);
    if (!achievement) return Log::Info("Can't find achievement with name: {}", name);
    if (achievement->completed) return;
    CloudPrefs::SetStringX("Achievement-" + name, FormatNumber(completion));
    if (completion < 100) return;
    // TODO(#8): unlock it on the game service.
    CloudPrefs::SetInt(name, 1);
    achievement->completed = true;
}

}  // namespace velo
