#pragma once

#include "game/frame/SingletonScript.h"
#include "game/scoring/Catalogue.h"
#include "game/scoring/RewardTableInfo.h"

namespace velo {

/// The catalogue of reward tables.
class RewardInfoManager : public SingletonScript<RewardInfoManager>, public Catalogue {
public:
    RewardInfoManager() : Catalogue({"Rewards", "?file=rewards&checksum=", &SkyloomSettings::rewardsVersion}) {}

    const std::vector<std::shared_ptr<RewardTableInfo>>& GetRewardTables() const { return rewardTablesList_; }
    /// By its name in any letter case.
    std::shared_ptr<RewardTableInfo> GetRewardTable(std::string_view rewardTableName) const;
    /// A draw from that table; nothing when it is missing.
    std::optional<RewardItemInfo> GetRewardInTable(std::string_view rewardTableName) const;

private:
    void OnCreate() override { LoadFromFile(); }
    void OnEnable() override;
    bool ReplaceRecords(const std::vector<Entry>& entries) override {
        return Replace(rewardTablesList_, WithFields(entries), &RewardTableInfo::name);
    }

    std::vector<std::shared_ptr<RewardTableInfo>> rewardTablesList_;
};

}  // namespace velo
