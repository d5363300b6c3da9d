/*
 * Turns the player's saved progress into a fresh list of map pins. BuildMapCandidates goes through
 * the challenge paths, then the single challenges, and then the extras that depend on the
 * tutorial. Each helper appends to the same vector or appends nothing when its data does not fit.
 * Building the list can also start a box in RewardManager, so it is more than a read.
 */
#include "game/map/MapCandidates.h"

#include "engine/math/Random.h"
#include "game/frame/TutorialState.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/store/BoostManager.h"
#include "game/store/RewardManager.h"
#include "game/store/StoreManager.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

MapPin MakePin(Type type, std::optional<StoreItemContainer> reward = {}) {
    return std::make_shared<WorldMapPinItem>(WorldMapPinItem{.type = type, .reward = std::move(reward)});
}

MapPin ChallengePin(std::shared_ptr<ChallengeInfo> challenge, StoreItemContainer reward) {
    // Read before `challenge` is moved into the pin below.
    const bool multiRun = challenge->challengeType == ChallengeType::MultiRun;
    MapPin pin = MakePin(multiRun ? Type::MultiRunChallenge : Type::Challenge, std::move(reward));
    pin->challengeInfo = std::move(challenge);
    return pin;
}

// With three challenges and currentPos 1, step 0 is completed, step 1 is the live challenge, step
// 2 is upcoming and step 3 is the end reward. The end pin gets its item only once currentPos is 3.
MapPin PathPin(const ChallengePathSave& path, int step) {
    // The end step has no entry in `challenges`, so it must be handled before anything is looked
    // up by `step`.
    if (step == std::ssize(path.challenges)) {
        if (step != path.currentPos) return MakePin(Type::ChallengePathReward);
        return MakePin(Type::ChallengePathReward, StoreManager::i()->ItemForRewardTable(path.EndRewardTable()));
    }
    if (step < path.currentPos)
        return MakePin(Type::ChallengePathCompleted, StoreItemContainer::FromRewardTable(path.EndRewardTable()));

    MapPin pin = ChallengePin(ChallengeInfoManager::i()->GetChallenge(path.challenges[step]),
                              StoreItemContainer::FromRewardStr(path.rewards.at(step)));
    // An upcoming step keeps its challenge and reward, and only the type sets it apart from the
    // live one.
    if (step > path.currentPos) pin->type = Type::ChallengePathUpcoming;
    return pin;
}

void AddPathPins(std::vector<MapPin>& pins, const ChallengePathSave& path, const WorldMapPointsInfo& points) {
    const std::vector<int> hashes = points.GetChallengePathPoints(path.challengePathName);
    // The map needs one point more than there are challenges, so three challenges take four
    // points. A path that does not fit is left out whole, since its steps are matched to points by
    // index.
    if (!path.AllChallengesExist() || hashes.size() != path.challenges.size() + 1 ||
        path.currentPos > std::ssize(path.rewards))
        return;
    for (int step = 0; step < std::ssize(hashes); ++step) {
        // Refers to the shared item and not to the vector's slot, so it does not depend on where
        // the vector keeps its elements.
        WorldMapPinItem& pin = *pins.emplace_back(PathPin(path, step));
        pin.challengePathName = path.challengePathName;
        pin.challengePathPinNum = step;
        pin.mapPointHash = hashes[step];
    }
}

void AddChallengePin(std::vector<MapPin>& pins, const ChallengeSave& held) {
    const auto challenge = ChallengeInfoManager::i()->GetChallenge(held.key);
    if (!challenge || ChallengeInfoManager::i()->CompletedChallenge(held.key)) return;
    // A challenge against a player draws its reward from the common table, while the others carry
    // theirs in the save.
    const StoreItemContainer reward =
        challenge->challengeType == ChallengeType::Player
            ? StoreManager::i()->ItemForRewardTable(RewardManager::i()->playerChallengeRewardTable)
            : StoreItemContainer::FromRewardStr(held.reward);
    pins.emplace_back(ChallengePin(challenge, reward))->mapPointHash = held.mapPointHash;
}

void AddMapBox(std::vector<MapPin>& pins) {
    RewardManager& rewards = *RewardManager::i();
    // A box that is already out gets its pin again, even when no new one is due.
    if (!rewards.CanShowMapBox() && !rewards.HasMapBox()) return;
    const auto reward = StoreItemContainer::FromRewardTable(rewards.mapboxRewardTable);
    if (!reward) return;
    pins.push_back(MakePin(Type::Reward, reward));
    // Comes after the reward check, so a box without a reward is not started. One that is already
    // out is not started again.
    if (!rewards.HasMapBox()) rewards.ShowMapBox();
}

void AddRewardedBox(std::vector<MapPin>& pins) {
    using Kind = RewardManager::RewardedBox;
    RewardManager& rewards = *RewardManager::i();
    Kind kind = rewards.GetCurrentRewardedMapBox();
    // A kind that is already running is kept, so the draw happens only when a new box is due.
    if (kind == Kind::None) {
        if (!rewards.CanShowRewardedMapBox()) return;
        // A draw above 50, or boosts that are already infinite, gives the mystery box.
        kind = Random().Int(0, 100) <= 50 && !BoostManager::i()->HasInfiniteBoosts() ? Kind::InfiniteBoosts
                                                                                     : Kind::MysteryBox;
        rewards.ShowRewardedMapBox(kind);
    }
    // Both kinds take their reward from this one table and differ only in the type of pin.
    if (const auto reward = StoreItemContainer::FromRewardTable(rewards.rewardedSilverMysteryBoxRewardTable)) {
        pins.push_back(MakePin(
            kind == Kind::InfiniteBoosts ? Type::OptionalInfiniteBoostsReward : Type::OptionalVideoReward, reward));
    }
}

}  // namespace

MapPin BuildPlayerChallengePin() {
    const auto opponent = PlayerChallengeInfoManager::i()->GetNextPlayerChallenge();
    if (!opponent) return nullptr;
    MapPin pin = MakePin(Type::PvP, StoreManager::i()->ItemForRewardTable(RewardManager::i()->GetPvPRewardTable()));
    pin->playerChallengeInfo = opponent;
    return pin;
}

std::vector<MapPin> BuildMapCandidates(const WorldMapPointsInfo& points) {
    const TutorialState& tutorial = TutorialState::i();
    std::vector<MapPin> pins;
    for (const ChallengePathSave& path : PlayerDataManager::i()->GetCurrentChallengePaths())
        AddPathPins(pins, path, points);
    for (const ChallengeSave& held : PlayerDataManager::i()->GetCurrentChallenges()) AddChallengePin(pins, held);
    if (tutorial.IsCompleted()) {
        if (MapPin versus = BuildPlayerChallengePin()) pins.push_back(std::move(versus));
        AddMapBox(pins);
        AddRewardedBox(pins);
    }
    // The free ride opens one step before the rest: at ShowFullMap it is offered while the
    // opponent and the boxes above still wait for completion.
    if (tutorial.IsCompleted() || tutorial.CurrentState() == TutorialState::State::ShowFullMap)
        pins.push_back(MakePin(Type::FreeRide));
    return pins;
}

}  // namespace velo
