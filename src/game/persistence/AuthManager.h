#pragma once

#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

/// The sign-in with the platform's game service.
class AuthManager : public SingletonScript<AuthManager> {
public:
    /// The player's name there; empty until signed in.
    const std::string& Alias() const { return alias_; }
    /// Likewise.
    const std::string& UserId() const { return userId_; }

    // TODO(#8): sign in, and ask the game service for a fresh authorisation code here.
    void GetSignature() {}

private:
    std::string alias_, userId_;
};

}  // namespace velo
