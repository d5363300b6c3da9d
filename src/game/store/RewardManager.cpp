/*
 * Picks the reward table for a challenge, draws rewards, and runs the map's two boxes on named
 * time stamps kept by TimestampManager. For each box, one stamp says whether it is up and another
 * when the next may come. Showing and redeeming move these stamps, while the query methods only
 * compare them with the local clock, so a rewarded box lapses without any code having to run.
 */
#include "game/store/RewardManager.h"

#include "engine/math/Random.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/PlayerPrefsx.h"
#include "game/persistence/TimestampManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/RewardInfoManager.h"
#include "game/services/GameAnalytics.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

constexpr int kLevelForMapBox = 2, kLevelForRewardedBox = 5;

constexpr const char* kCurrentBox = "CurrentMapBox";
constexpr const char* kNextBox = "NextMapBox";
constexpr const char* kRewardedBoxEnd = "CurrentRewardedMapBox";
constexpr const char* kNextRewardedBox = "NextRewardedMapBox";
constexpr const char* kLastWatched = "LastWatchedRewardedMapBox";
constexpr const char* kRewardedBoxKind = "RewardedMapBox";
constexpr const char* kEngaged = "EngagedLastMapVideo";

void StampIn(const std::string& name, int minutes) {
    TimestampManager::i()->StampTime(name, Clock::LocalNow().AddSeconds(minutes * 60.0));
}

/// The earliest time for a stamp that is not there.
DateTime TimeOf(const std::string& name) {
    return TimestampManager::i()->DateTimeForTimeStamp(name).value_or(DateTime());
}

bool IsDue(const std::string& name, int level) {
    // A missing stamp reads as the earliest time, so a player who has the level but never had a
    // box is due at once.
    return PlayerDataManager::i()->HasAtLeastUnlockLevel(level) && Clock::LocalNow() > TimeOf(name);
}

}  // namespace

// The challenge's own table wins over its type's default, and a null challenge gets the regular
// one. The reference points into the challenge or this manager, so it must not outlive them.
const std::string& RewardManager::GetRewardTableForChallenge(const ChallengeInfo* chal) const {
    if (chal && !chal->lootTable.empty()) return chal->lootTable;
    if (chal && chal->challengeType == ChallengeType::Fugitive) return defaultFugitiveChallengeRewardTable;
    if (chal && chal->challengeType == ChallengeType::MultiRun) return defaultMultiRunChallengeRewardTable;
    return defaultRegularChallengeRewardTable;
}

std::vector<std::string> RewardManager::GetNewChallengeRewards(
    const std::vector<std::string>& currentChallenges) const {
    std::vector<std::string> rewards;
    for (const std::string& key : currentChallenges) {
        const std::string& table = GetRewardTableForChallenge(ChallengeInfoManager::i()->GetChallenge(key).get());
        if (const auto drawn = RewardInfoManager::i()->GetRewardInTable(table)) rewards.push_back(drawn->rawString);
    }
    return rewards;
}

RewardItemInfo RewardManager::GetFallbackReward() const {
    const auto drawn = RewardInfoManager::i()->GetRewardInTable(fallbackRewardTable);
    return drawn && drawn->IsValid() ? *drawn : RewardItemInfo{"20:GasCaps"};
}

const SpritePtr& RewardManager::SpriteForCurrency(CurrencyType t) const {
    // A negative value turns into a huge index here, so it falls back to the first sprite just as
    // one past the end does.
    const auto index = static_cast<size_t>(t);
    return rewardSprites[index < rewardSprites.size() ? index : 0];
}

// Showing a box does not move this stamp, so the answer stays true while one is up; HasMapBox
// tells the two cases apart.
bool RewardManager::CanShowMapBox() const { return IsDue(kNextBox, kLevelForMapBox); }

bool RewardManager::HasMapBox() const { return TimestampManager::i()->DateTimeForTimeStamp(kCurrentBox).has_value(); }

void RewardManager::ShowMapBox() { StampIn(kCurrentBox, 0); }

void RewardManager::RedeemMapBox() {
    TimestampManager::i()->ClearStamp(kCurrentBox);
    StampIn(kNextBox, mapBoxMinutes);
}

bool RewardManager::CanShowRewardedMapBox() const { return IsDue(kNextRewardedBox, kLevelForRewardedBox); }

RewardManager::RewardedBox RewardManager::GetCurrentRewardedMapBox() const {
    // Without an end stamp the end is the earliest time, which gives None; that is how redeeming
    // takes the box away.
    if (Clock::LocalNow() >= TimeOf(kRewardedBoxEnd)) return RewardedBox::None;
    return PlayerPrefsx::GetInt(kRewardedBoxKind, -1) == 1 ? RewardedBox::InfiniteBoosts : RewardedBox::MysteryBox;
}

void RewardManager::ShowRewardedMapBox(RewardedBox kind) {
    StampIn(kRewardedBoxEnd, Random().Int(5, 10));
    StampIn(kNextRewardedBox, rewardedMapVideoRespawnMinutes);
    PlayerPrefsx::SetInt(kRewardedBoxKind, static_cast<int>(kind));
    PlayerPrefsx::SetInt(kEngaged, 0);
}

void RewardManager::RedeemRewardedMapBox(WorldMapPinItemType type) {
    if (type == WorldMapPinItemType::OptionalInfiniteBoostsReward) GameAnalytics::RedeemOptionalMapInfiniteBoosts(type);
    if (type == WorldMapPinItemType::OptionalVideoReward) GameAnalytics::RedeemOptionalMapMysteryBox(type);
    TimestampManager::i()->ClearStamp(kRewardedBoxEnd);
    StampIn(kLastWatched, 0);
    // Replaces the wait set when the box was shown. With the default minutes, a box shown at 12:00
    // puts the next at 13:00, but redeeming it at 12:04 brings that forward to 12:19.
    StampIn(kNextRewardedBox, rewardedMapVideoAcceleratedRespawnMinutes);
    PlayerPrefsx::SetInt(kEngaged, 1);
}

int RewardManager::SecondsSinceLastWatchedRewardedVideo() const {
    return TimestampManager::i()->SecondsSinceStamp(kLastWatched);
}

}  // namespace velo
