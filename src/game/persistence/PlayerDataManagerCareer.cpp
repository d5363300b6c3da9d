/*
 * Draws the challenges and challenge paths that the player holds. Both checks wait for the
 * onboarding to reach its player match and for the local catalogue. Each tells its draw which of
 * the map's paths the other kind already uses. Both end in the same step, which saves the record
 * and tells the listeners even when nothing new was drawn; only a player with two current paths
 * skips it.
 */
#include "engine/math/Random.h"
#include "game/frame/TutorialState.h"
#include "game/map/WorldMapManager.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/store/RewardManager.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

using Names = std::vector<std::string>;

constexpr int kLevelForSecondPath = 7;

bool CareerHasBegun() { return TutorialState::i().IsCompleted(TutorialState::State::PlayerMatch); }

// A key that the catalogue does not know counts as not multi-run, so a challenge that has left the
// catalogue does not block a new draw.
bool IsMultiRun(const ChallengeSave& held) {
    const auto challenge = ChallengeInfoManager::i()->GetChallenge(held.key);
    return challenge && challenge->challengeType == ChallengeType::MultiRun;
}

/// Not valid when the catalogue or the map has nothing left for the length that was drawn.
ChallengePathSave DrawPath(const Names& takenPaths, const Names& takenChallenges) {
    const int length = Random().Int(2, 5);
    // A length of 4 makes a long path, with reward table 1 and 12 * 3600 = 43200 seconds to finish
    // it. Any other length gets table 0 and 6 hours, or 21600 seconds.
    const bool isLong = length == 4;
    ChallengePathSave path;
    const auto challenges = ChallengeInfoManager::i()->GetNewChallengePaths(takenChallenges, length);
    if (!challenges) return path;
    path.challenges = *challenges;
    path.rewards = RewardManager::i()->GetNewChallengeRewards(path.challenges);
    path.rewards.push_back(RewardManager::i()->challengePathRewardTables[isLong ? 1 : 0]);
    path.challengePathName = WorldMapManager::i()->mapPointsInfo.GetRandomChallengePath(takenPaths, length + 1);
    path.expirationTimeUTC = Clock::UtcNow().AddSeconds((isLong ? 12 : 6) * 3600).ToString();
    return path;
}

}  // namespace

// One that was claimed counts as not held, or it would never be replaced.
bool PlayerDataManager::HasMultiRunChallenge() const {
    return std::ranges::any_of(GetCurrentChallenges(), [this](const ChallengeSave& held) {
        return IsMultiRun(held) && !playerSave_.CompletedChallenge(held.key);
    });
}

Names PlayerDataManager::GetUsedChallengePaths(bool includeChallengePaths, bool includeMRChallenges) const {
    Names names;
    if (includeChallengePaths) {
        for (const ChallengePathSave& path : GetCurrentChallengePaths()) names.push_back(path.challengePathName);
    }
    for (const ChallengeSave& held : GetCurrentChallenges()) {
        const std::string& name = WorldMapManager::i()->mapPointsInfo.GetChallengePathForHash(held.mapPointHash);
        // A held challenge whose point yields no path name adds nothing to the list.
        if (includeMRChallenges && IsMultiRun(held) && !name.empty()) names.push_back(name);
    }
    return names;
}

void PlayerDataManager::CheckForChallengeUpdates(bool reset) {
    // Before the catalogue is there, every held challenge would look unknown and be thrown away.
    if (!CareerHasBegun() || !ChallengeInfoManager::i()->LoadedLocal()) return;
    // Without a reset, an unclaimed multi-run challenge stays and only the closing save and event
    // follow.
    if (reset || !HasMultiRunChallenge()) {
        Names heldKeys, texts;
        for (const ChallengeSave& held : GetCurrentChallenges()) heldKeys.push_back(held.key);
        const Names keys = ChallengeInfoManager::i()->GetNewMultiRunChallenge(heldKeys);
        for (const std::string& reward : RewardManager::i()->GetNewChallengeRewards(keys)) {
            // Passes on the names of the held challenge paths alone, since the multi-run
            // challenges are the ones being replaced.
            const int point = WorldMapManager::i()->mapPointsInfo.GetRandomPoint(GetUsedChallengePaths(true, false));
            if (const ChallengeSave drawn(keys.front(), reward, point); drawn.IsValid())
                texts.push_back(drawn.ToString());
        }
        // This replaces the whole list, not just its multi-run entry. If no drawn challenge was
        // valid, the player holds none until a later check.
        playerSave_.SetChallenges(std::move(texts));
    }
    FinishRefresh();
}

void PlayerDataManager::CheckForChallengePathUpdates(bool reset) {
    if (!CareerHasBegun() || !ChallengeInfoManager::i()->LoadedLocal()) return;
    Names texts, takenPaths = GetUsedChallengePaths(false, true), takenChallenges;
    // Records a path as held and as taken at once, so that a second draw in the same call is told
    // of the first one's name and challenges.
    const auto keep = [&](const ChallengePathSave& path) {
        texts.push_back(path.ToString());
        takenPaths.push_back(path.challengePathName);
        takenChallenges.insert(takenChallenges.end(), path.challenges.begin(), path.challenges.end());
    };
    // Expired paths are not among the current ones, so they disappear when the new list is set
    // below. After a reset the list starts empty.
    if (!reset) std::ranges::for_each(GetCurrentChallengePaths(), keep);
    // Two is the most a player holds, so there is nothing to draw, and the call ends without a
    // save or an event.
    if (texts.size() == 2) return;

    const int wanted = HasAtLeastUnlockLevel(kLevelForSecondPath) ? 2 : 1;
    // At level 7 with one path left, 2 - 1 = 1 draw is made; at level 6 it is 1 - 1 = 0. The
    // signed size keeps the difference from wrapping round if more are held than wanted. A draw
    // that is not valid uses up its attempt, so the player may end with fewer paths until the next
    // check.
    for (auto attempts = wanted - std::ssize(texts); attempts > 0; --attempts) {
        if (const ChallengePathSave path = DrawPath(takenPaths, takenChallenges); path.IsValid()) keep(path);
    }
    playerSave_.SetChallengePaths(std::move(texts));
    FinishRefresh();
}

void PlayerDataManager::FinishRefresh() {
    // So that this record wins a merge against the one from before the draw.
    playerSave_.AddSecondsPlayed(1);
    SavePlayer(true);
    challengesUpdatedEvent.Raise();
}

}  // namespace velo
