#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/frame/SingletonScript.h"
#include "game/map/WorldMapPinItem.h"

namespace velo {

/// Names the reward tables that the game draws from, and keeps the timers of the map's two boxes.
class RewardManager : public SingletonScript<RewardManager> {
public:
    /// Stored as these numbers.
    enum class RewardedBox { None = -1, MysteryBox = 0, InfiniteBoosts = 1 };

    std::string fallbackRewardTable = "currencyFallback";
    std::string playerChallengeRewardTable = "playerChallenge";
    std::string mapboxRewardTable = "mapRewardDaily0";
    std::string defaultRegularChallengeRewardTable = "challengeDaily0";
    std::string defaultFugitiveChallengeRewardTable = "challengeFugitive0";
    std::string defaultMultiRunChallengeRewardTable = "challengeMultiRun0";
    /// What the end of a path pays: the first for two or three challenges, the second for four.
    std::array<std::string, 3> challengePathRewardTables = {"silverMysteryBox0", "silverPlusMysteryBox0",
                                                            "goldMysteryBox0"};
    std::string rewardedSilverMysteryBoxRewardTable = "silverMysteryBox0";
    int rewardedMapVideoRespawnMinutes = 60;             ///< From when the last one was put up.
    int rewardedMapVideoAcceleratedRespawnMinutes = 15;  ///< From when the last one was redeemed.
    int mapBoxMinutes = 4 * 60;
    std::array<SpritePtr, 4> rewardSprites;  ///< By `CurrencyType`.

    const std::string& GetRewardTableForChallenge(const ChallengeInfo* chal) const;
    /// A reward text for each key, but for those whose table is missing.
    std::vector<std::string> GetNewChallengeRewards(const std::vector<std::string>& currentChallenges) const;
    RewardItemInfo GetFallbackReward() const;
    const std::string& GetPvPRewardTable() const { return playerChallengeRewardTable; }
    const SpritePtr& SpriteForCurrency(CurrencyType t) const;

    // The map box stays until it is taken, and comes back hours later.
    bool CanShowMapBox() const;
    bool HasMapBox() const;
    void ShowMapBox();
    void RedeemMapBox();

    // The box that a video pays for is on offer for a few minutes at a time.
    bool CanShowRewardedMapBox() const;
    RewardedBox GetCurrentRewardedMapBox() const;
    void ShowRewardedMapBox(RewardedBox kind);
    void RedeemRewardedMapBox(WorldMapPinItemType type);
    /// -1 for never.
    int SecondsSinceLastWatchedRewardedVideo() const;
};

}  // namespace velo
