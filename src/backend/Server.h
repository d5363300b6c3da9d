#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/Store.h"

namespace httplib {
class Server;
}

namespace velo::backend {

/// The game's stand-in for its hosted services: sign-in, the player records, file storage, remote configuration,
/// content updates, ghosts, boards and achievements, over HTTP. Requests are authorised by the token that sign-in
/// gives, never by a player key, which other players see. What is malformed, too large or not allowed gets a 4xx and
/// changes nothing.
class Server {
public:
    static constexpr size_t kMaxBodyBytes = size_t{4} << 20;

    /// Keeps its data in `dataDir`, which it makes if need be. A "remote-config.json" object there sets the remote
    /// configuration, and "catalogues/NAME.json" the newest content.
    explicit Server(const std::filesystem::path& dataDir);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Serves on a thread of its own until destroyed. Port 0 takes a free one. Returns the port; throws when it cannot.
    uint16_t Start(const std::string& address, uint16_t port);
    /// Serves on the calling thread until `Stop`, once it has told `bound` the port. Port 0 takes a free one. False
    /// when the address could not be bound.
    bool Listen(const std::string& address, uint16_t port, const std::function<void(uint16_t)>& bound = {});
    void Stop();

    /// Offers a shipped ghost to every player, under its own file name.
    void SeedGhost(const Ghost& ghost, const std::string& bytes);
    /// Offers the ghosts that "Ghosts.json" in `folder` lists beside their files: `{"version": 60, "ghosts":
    /// [{"file", "playerName", "playerId", "character", "motorcycle", "environment", "skillLevel", "score"}]}`. A ghost
    /// whose player is already known is kept as it is, so this may run at every start. Returns how many are offered.
    int SeedGhosts(const std::filesystem::path& folder);

    Store& store() { return store_; }

private:
    class Routes;

    std::filesystem::path dataDir_;
    Store store_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<Routes> routes_;
    std::jthread thread_;
};

/// The storage path of a ghost's file.
std::string GhostPath(int64_t version, int64_t bucket, const std::string& fileName);

}  // namespace velo::backend
