/*
 * Finds reward tables by name and draws from them, and hands the result of each version check to
 * the `Catalogue` base.
 */
#include "game/scoring/RewardInfoManager.h"

#include "engine/core/Strings.h"
#include "game/persistence/UpdateManager.h"

namespace velo {

void RewardInfoManager::OnEnable() {
    Listen(UpdateManager::checkedVersionEvent, [this](VersionStatus status) { OnVersionChecked(status); });
}

// The caller shares ownership, so a table it holds stays alive after the list has been replaced.
std::shared_ptr<RewardTableInfo> RewardInfoManager::GetRewardTable(std::string_view rewardTableName) const {
    for (const auto& table : rewardTablesList_) {
        if (EqualsIgnoreCase(table->name, rewardTableName)) return table;
    }
    return nullptr;
}

std::optional<RewardItemInfo> RewardInfoManager::GetRewardInTable(std::string_view rewardTableName) const {
    const auto table = GetRewardTable(rewardTableName);
    return table ? table->GetReward() : std::nullopt;
}

}  // namespace velo
