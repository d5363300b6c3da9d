/*
 * Turns the saved text of a challenge path into a record and back, and answers questions about its
 * expiry and rewards. The constructor reports no error: a bad text shows only through IsValid,
 * which ToString also consults before it writes anything.
 */
#include "game/persistence/ChallengePathSave.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/frame/DateTimex.h"
#include "game/persistence/Cloud.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/store/RewardManager.h"

namespace velo {

ChallengePathSave::ChallengePathSave(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ';');
    // With any other number of parts the fields keep their defaults, and the empty name makes
    // IsValid false.
    if (parts.size() != 5) return;
    challengePathName = parts[0];
    currentPos = CVN::Cloud::ParseInt(parts[1]);
    expirationTimeUTC = parts[2];
    challenges = ParseChallenges(parts[3]);
    rewards = ParseRewards(parts[4]);
}

std::vector<std::string> ChallengePathSave::ParseChallenges(std::string_view text) { return Split(text, ','); }

bool ChallengePathSave::IsValid() const {
    // Three challenges need four rewards, the last being the end table, and allow positions 0 to
    // 3, where 3 means completed.
    return !challengePathName.empty() && !challenges.empty() && rewards.size() == challenges.size() + 1 &&
           currentPos >= 0 && currentPos <= std::ssize(challenges);
}

std::string ChallengePathSave::ToString() const {
    if (!IsValid()) return {};
    return fmt::format("{};{};{};{};{}", challengePathName, currentPos, expirationTimeUTC, Join(challenges, ","),
                       Join(rewards, ","));
}

bool ChallengePathSave::HasEndDateTime() const { return CVN::Cloud::ValidDateString(expirationTimeUTC); }

bool ChallengePathSave::HasExpired() const {
    if (expirationTimeUTC.empty()) return false;
    // The date test comes first, so a malformed expiry counts as passed without being compared.
    return !HasEndDateTime() || CVN::Cloud::GetCurrentUniversalTime() > EndDateTimeUTC();
}

DateTime ChallengePathSave::EndDateTimeUTC() const { return DateTimex::ParseDateStringUTC(expirationTimeUTC); }

std::string ChallengePathSave::EndRewardTable() const {
    // When the counts do not match, the last reward may belong to a challenge, so the first
    // default table stands in.
    return rewards.size() == challenges.size() + 1 ? rewards.back() : RewardManager::i()->challengePathRewardTables[0];
}

bool ChallengePathSave::AllChallengesExist() const {
    return ChallengeInfoManager::i()->GetChallenges(challenges).size() == challenges.size();
}

}  // namespace velo
