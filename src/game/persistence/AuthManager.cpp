/*
 * Signs the player in to the game service and hands the result on to the backend. A successful
 * answer stores the player's id and name, requests an auth code and raises loggedInEvent; a code
 * that is not empty then goes to Cloud for the second sign-in. Both requests are counted in
 * waiting_ until their callbacks run.
 */
#include "game/persistence/AuthManager.h"

#include "game/persistence/Cloud.h"
#include "game/services/CVNAnalytics.h"
#include "platform/services/GameService.h"

namespace velo {

void AuthManager::OnCreate() {
    // Without a backend there is nobody to vouch to, and the player stays anonymous.
    if (CVN::Cloud::i()->databaseSettings.mainServerURL.empty()) return;
    // Counted before the call, so an answer given at once still brings the count back down.
    ++waiting_;
    GameService::SignIn([self = Ref(this)](std::optional<GameService::LocalPlayer> player, const std::string& error) {
        if (!self) return;
        --self->waiting_;
        if (player) {
            self->OnSignedIn(player->id, player->name);
        } else {
            self->OnSignInFailed(error);
        }
    });
}

bool AuthManager::IsAuthenticated() const { return GameService::SignedIn(); }

void AuthManager::OnSignedIn(const std::string& id, const std::string& name) {
    userId_ = id;
    alias_ = name;
    // Must follow the two assignments above, because OnAuthCode sends userId_ and alias_ with the
    // code.
    GetSignature();
    loggedIn_ = true;
    loggedInEvent.Raise(userId_);
}

void AuthManager::OnSignInFailed(const std::string& error) {
    CVNAnalytics::TrackEvent("Google Play Auth Failed", {{"Error", error}});
}

void AuthManager::GetSignature() {
    ++waiting_;
    GameService::RequestServerAuthCode([self = Ref(this)](const std::string& code) {
        if (!self) return;
        --self->waiting_;
        self->OnAuthCode(code);
    });
}

void AuthManager::OnAuthCode(const std::string& code) {
    if (code.empty()) {
        androidAuthCode_.reset();
        return;
    }
    androidAuthCode_ = code;
    CVN::Cloud::i()->LoginWithGooglePlay(userId_, alias_, code);
}

}  // namespace velo
