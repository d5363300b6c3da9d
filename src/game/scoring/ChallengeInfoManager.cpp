/*
 * Finds challenges in the catalogue by type or key, and draws random new ones for the player. The
 * player's save holds only texts with keys, which are looked up here, so the results follow the
 * catalogue as it is now. A draw first gathers candidates by type, activity and unlock level,
 * removes those to be ignored, then picks at random. The lists share their challenges with the
 * catalogue, so changing one through a list changes it everywhere.
 */
#include "game/scoring/ChallengeInfoManager.h"

#include "engine/math/Random.h"
#include "game/persistence/ChallengeSave.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/UpdateManager.h"

namespace velo {
namespace {

/// Below this unlock level only onboarding challenges are drawn.
constexpr int kLevelForAllChallenges = 7;

}  // namespace

void ChallengeInfoManager::OnEnable() {
    Listen(UpdateManager::checkedVersionEvent, [this](VersionStatus status) { OnVersionChecked(status); });
}

ChallengeList ChallengeInfoManager::GetChallenges(ChallengeType type, bool onboardingOnly) const {
    ChallengeList found;
    std::ranges::copy_if(challengesList_, std::back_inserter(found), [&](const auto& challenge) {
        return challenge->challengeType == type && challenge->active && (challenge->onboarding || !onboardingOnly);
    });
    return found;
}

ChallengeList ChallengeInfoManager::GetChallenges(const Keys& keys) const {
    ChallengeList found;
    for (const std::string& key : keys) {
        if (auto challenge = GetChallenge(key)) found.push_back(std::move(challenge));
    }
    return found;
}

std::shared_ptr<ChallengeInfo> ChallengeInfoManager::GetChallengeFromList(std::string_view key,
                                                                          const ChallengeList& list) {
    // The first match wins if a key occurs twice.
    const auto found = std::ranges::find(list, key, &ChallengeInfo::key);
    return found == list.end() ? nullptr : *found;
}

bool ChallengeInfoManager::ListIncludesChallengeType(const ChallengeList& list, ChallengeType type) {
    return std::ranges::find(list, type, &ChallengeInfo::challengeType) != list.end();
}

ChallengeList ChallengeInfoManager::HeldChallenges() const {
    Keys keys;
    for (const std::string& text : PlayerDataManager::i()->GetPlayer().CurrentChallenges()) {
        keys.push_back(ChallengeSave(text).key);
    }
    return GetChallenges(keys);
}

std::shared_ptr<ChallengeInfo> ChallengeInfoManager::GetMultiRunChallenge() const {
    for (const auto& challenge : HeldChallenges()) {
        // A completed one may still be among those held, so it is passed over and the search goes
        // on.
        if (challenge->challengeType == ChallengeType::MultiRun && !CompletedChallenge(challenge->key))
            return challenge;
    }
    return nullptr;
}

// Drops from the front until fewer than the maximum are left: with a maximum of 6 and 8 held,
// three go and five stay. The check for an empty list ends the loop even if the maximum is 0.
ChallengeList ChallengeInfoManager::GetCurrentMapChallenges() const {
    ChallengeList held = HeldChallenges();
    while (!held.empty() && std::ssize(held) >= maxTotalChallenges) held.erase(held.begin());
    return held;
}

bool ChallengeInfoManager::CompletedChallenge(std::string_view key) const {
    return PlayerDataManager::i()->GetPlayer().CompletedChallenge(key);
}

ChallengeList ChallengeInfoManager::Candidates(std::initializer_list<ChallengeType> types,
                                               const Keys& ignoreChallenges) const {
    // At level 7 and above, the other challenges join the onboarding ones.
    const bool onboardingOnly = !PlayerDataManager::i()->HasAtLeastUnlockLevel(kLevelForAllChallenges);
    ChallengeList candidates;
    for (const ChallengeType type : types) {
        std::ranges::copy(GetChallenges(type, onboardingOnly), std::back_inserter(candidates));
    }
    // Compares pointers, not keys. That works because both lists take their pointers from the same
    // catalogue. Ignored keys that the catalogue lacks have already dropped out.
    for (const auto& ignored : GetChallenges(ignoreChallenges)) std::erase(candidates, ignored);
    return candidates;
}

ChallengeInfoManager::Keys ChallengeInfoManager::GetNewMultiRunChallenge(const Keys& ignoreChallenges) const {
    const ChallengeList candidates = Candidates({ChallengeType::MultiRun}, ignoreChallenges);
    if (candidates.empty()) return {};
    return {Random().Pick(candidates)->key};
}

std::optional<ChallengeInfoManager::Keys> ChallengeInfoManager::GetNewChallengePaths(const Keys& ignoreChallenges,
                                                                                     int pathLength) const {
    using enum ChallengeType;
    ChallengeList candidates = Candidates({Regular, Fugitive, Score, Player}, ignoreChallenges);
    Keys keys;
    while (std::ssize(keys) < pathLength) {
        // All or nothing: with three candidates and a length of 4, the fourth round finds the list
        // empty and the three keys drawn are discarded. A length of 0 gives an empty list, not
        // `nullopt`.
        if (candidates.empty()) return std::nullopt;
        // A copy, since `std::erase` moves the list's elements while it still compares against
        // this one. Erasing it is what keeps the keys of a path from repeating.
        const auto drawn = Random().Pick(candidates);
        keys.push_back(drawn->key);
        std::erase(candidates, drawn);
    }
    return keys;
}

}  // namespace velo
