/*
 * Keeps the player's skill level and recent results in `CloudPrefs`. `OnCreate` loads them, and
 * `EndMatchResult` adds a result, newest first, then moves the level by at most one.
 */
#include "game/replay/MultiplayerSkillManager.h"

#include <algorithm>

#include "game/persistence/CloudPrefs.h"

namespace velo {
namespace {

constexpr const char* kLevelKey = "PlayerSkillLevel";

std::string SkillKey(int index) { return fmt::format("PlayerMatch-{}Skill", index); }
std::string ResultKey(int index) { return fmt::format("PlayerMatch-{}Result", index); }

}  // namespace

void MultiplayerSkillManager::OnCreate() {
    playerSkillLevel_ = std::clamp(CloudPrefs::GetIntX(kLevelKey, 0), 0, maxSkillLevel);
    for (int index = 0; index < maxRecentResults; ++index) {
        // Empty slots are skipped, so the loaded list has no gaps.
        if (!CloudPrefs::HasKey(SkillKey(index))) continue;
        // Clamped before the cast, so a stray stored number still gives one of the values 0 to 2.
        const int result = std::clamp(CloudPrefs::GetInt(ResultKey(index), 0), 0, 2);
        recentResults_.push_back({CloudPrefs::GetInt(SkillKey(index), 0), static_cast<MultiplayerGameResult>(result)});
    }
}

void MultiplayerSkillManager::EndMatchResult(MultiplayerGameResult result) {
    // Matches between unequal levels are not recorded at all.
    if (playerSkillLevel_ != opponentSkillLevel_) return;
    recentResults_.insert(recentResults_.begin(), {playerSkillLevel_, result});
    if (recentResults_.size() > maxRecentResults) recentResults_.pop_back();
    // Inserting at the front shifts every index, so all slots are rewritten.
    for (int index = 0; index < static_cast<int>(recentResults_.size()); ++index) {
        CloudPrefs::SetInt(SkillKey(index), recentResults_[index].skillLevel);
        CloudPrefs::SetInt(ResultKey(index), static_cast<int>(recentResults_[index].gameResult));
    }

    int counted = 0, good = 0;
    for (const PlayerMatch& match : recentResults_) {
        // Counting stops at the first result from another level, so older results from before a
        // change of level have no weight.
        if (counted == kResultsWeighed || match.skillLevel != playerSkillLevel_) break;
        ++counted;
        if (match.gameResult != MultiplayerGameResult::Loss) ++good;
    }
    int level = playerSkillLevel_;
    // Four results without a loss are enough, even if just four were counted.
    if (good >= 4) ++level;
    // Only a full five at this level can send the player down, or the first match after a rise would always fall.
    if (counted == kResultsWeighed && good <= 1) --level;
    level = std::clamp(level, 0, maxSkillLevel);
    // At either limit the clamp undoes the step, and nothing is written.
    if (level == playerSkillLevel_) return;
    playerSkillLevel_ = level;
    CloudPrefs::SetIntX(kLevelKey, level);
}

}  // namespace velo
