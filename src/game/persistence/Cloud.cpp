/*
 * Looks up remote configuration values and records the end of a backend sign-in: the time of the
 * token, the player key, and the event that tells listeners whether the user changed.
 */
#include "game/persistence/Cloud.h"

#include <charconv>

namespace velo::CVN {
namespace {

constexpr float kTokenLifeSeconds = 3000;

}  // namespace

std::string Cloud::GetRemoteConfigString(const std::string& n, std::string defaultStr) const {
    const auto found = remoteConfig.find(n);
    if (found != remoteConfig.end()) return found->second;
    return defaultStr;
}

int64_t Cloud::GetRemoteConfigLong(const std::string& n, int64_t defaultLong) const {
    const std::string text = GetRemoteConfigString(n, "");
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" stops at the x, and an absent key gives an empty
    // text, so both yield the default.
    return error == std::errc{} && end == text.data() + text.size() ? value : defaultLong;
}

bool Cloud::IsTokenOld() const { return Time::Real() - tokenTime_ > kTokenLifeSeconds; }

void Cloud::CompleteLogin(const std::string& playerKey, const std::string& googlePlayId) {
    tokenTime_ = Time::Real();
    FinishLogin(playerKey, playerSignature_, googlePlayId);
}

void Cloud::FinishLogin(const std::string& playerKey, const std::string& startSignature,
                        const std::string& googlePlayId) {
    // Compared before the assignment, because CompleteLogin passes playerSignature_ itself by
    // reference; afterwards the two would always be equal.
    const bool userChanged = playerKey != startSignature;
    playerSignature_ = playerKey;
    loggedIn_ = true;
    loggedInEvent.Raise(userChanged, playerKey, "", "", googlePlayId);
}

}  // namespace velo::CVN
