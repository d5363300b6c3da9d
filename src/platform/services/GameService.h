#pragma once

#include <functional>
#include <optional>
#include <string>

/// The platform's game service, which knows the player by an id and a name and vouches for them to the game's own
/// server with a code. On the desktop it is a stand-in that keeps the player's id, name and a random secret in
/// "services/" of the data folder, and hands the secret over as the code. Main thread only; every answer comes on a
/// later turn of the main loop.
namespace velo::GameService {

struct LocalPlayer {
    std::string id, name;
};

/// With the player, or with none and the reason.
void SignIn(std::function<void(std::optional<LocalPlayer> player, const std::string& error)> done);
bool SignedIn();
/// The code that the game's server accepts for this player; empty when not signed in.
void RequestServerAuthCode(std::function<void(const std::string& code)> done);

}  // namespace velo::GameService
