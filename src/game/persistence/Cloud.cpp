#include "game/persistence/Cloud.h"

namespace velo::CVN {
namespace {

constexpr float kTokenLifeSeconds = 3000;

}  // namespace

bool Cloud::IsTokenOld() const { return Time::Real() - tokenTime_ > kTokenLifeSeconds; }

void Cloud::CompleteLogin(const std::string& playerKey, const std::string& googlePlayId) {
    const bool userChanged = playerKey != playerSignature_;
    playerSignature_ = playerKey;
    tokenTime_ = Time::Real();
    loggedIn_ = true;
    loggedInEvent.Raise(userChanged, playerKey, "", "", googlePlayId);
}

}  // namespace velo::CVN
