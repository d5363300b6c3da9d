/*
 * Keeps achievement progress in the cloud preferences and reports completed ones to the game
 * service over HTTP. OnCreate restores the completed flags, which ReportAchievement checks before
 * it saves or unlocks. Unlock starts a request, and OnFrame drops it when it is done.
 */
#include "game/services/AchievementManager.h"

#include "game/persistence/Cloud.h"
#include "game/persistence/CloudPrefs.h"
#include "platform/net/Backend.h"
#include "platform/net/HttpDatabase.h"
#include "platform/system/Log.h"

namespace velo {

void AchievementManager::OnCreate() {
    // Completion is kept as 1 under the bare name, apart from the progress, whose key begins with
    // "Achievement-".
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
    // At 99.5 only the progress is saved; at 100 the completion is stored and the unlock is sent
    // as well.
    if (completion < 100) return;
    CloudPrefs::SetInt(name, 1);
    achievement->completed = true;
    i()->Unlock(*achievement);
}

void AchievementManager::Unlock(const Achievement& achievement) {
    const CVN::Cloud& cloud = *CVN::Cloud::i();
    const std::string url = DatabaseUrl(cloud.databaseSettings.achievementURL, achievement.androidID);
    // The request carries the player's token, so the address must pass MaySendSecrets before the
    // call is made.
    if (!cloud.LoggedIn() || url.empty() || !Backend::MaySendSecrets(url)) return;
    // Held in unlocks_ so that the call outlives this method; OnFrame lets it go.
    unlocks_.push_back(std::make_unique<HttpCall>(
        HttpRequest{.url = url, .method = "PUT", .headers = {"Authorization: Bearer " + cloud.Token()}}));
}

void AchievementManager::OnFrame() {
    std::erase_if(unlocks_, [](const auto& call) { return call->Done(); });
}

}  // namespace velo
