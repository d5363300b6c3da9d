#pragma once

#include <optional>
#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

/// The sign-in with the platform's game service, whose code then signs the player in to the backend.
class AuthManager : public SingletonScript<AuthManager> {
public:
    /// With the game service's player id.
    static inline Event<const std::string&> loggedInEvent;

    bool LoggedIn() const { return loggedIn_; }
    /// The player's name there; empty until signed in.
    const std::string& Alias() const { return alias_; }
    /// Likewise.
    const std::string& UserId() const { return userId_; }
    /// The last code for the backend; none when the last request gave an empty one.
    const std::optional<std::string>& AndroidAuthCode() const { return androidAuthCode_; }
    bool IsAuthenticated() const;
    /// The game service has yet to answer a sign-in or a request for a code.
    bool Waiting() const { return waiting_ > 0; }

    /// Asks the game service for a code for the backend, which then signs in with it.
    void GetSignature();

private:
    void OnCreate() override;
    void OnSignedIn(const std::string& id, const std::string& name);
    void OnSignInFailed(const std::string& error);
    void OnAuthCode(const std::string& code);

    bool loggedIn_ = false;
    int waiting_ = 0;  ///< Questions to the game service that it has not answered.
    std::string alias_, userId_;
    std::optional<std::string> androidAuthCode_;
};

}  // namespace velo
