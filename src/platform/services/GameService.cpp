/*
 * Gives the player a lasting identity made of an id, a name and a random secret, kept as JSON in
 * the data folder. Signing in takes the identity from memory, then from the file, and failing both
 * makes a new one. The work of a request runs in a job on the main queue, so a callback is not
 * called from inside the request itself. The identity in memory counts only while the data folder
 * that it came from is the open one.
 */
#include "platform/services/GameService.h"

#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "platform/system/Folders.h"
#include "platform/system/Log.h"
#include "platform/system/MainQueue.h"

namespace velo::GameService {
namespace {

constexpr size_t kSecretBytes = 32;

struct Identity {
    std::string id, name, secret;
    Path folder;  ///< The data folder that keeps it.
};

std::optional<Identity> signedIn;

Path IdentityFile() { return Folders::Data() / "services" / "game-service.json"; }

// Two lowercase digits for each byte, so 8 bytes give 16 characters. Empty when the random
// generator fails, and `Usable` then refuses a secret made from it.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) return {};
    std::string hex;
    for (const unsigned char byte : random) hex += fmt::format("{:02x}", byte);
    return hex;
}

// Guards both ways in, reading and creating. A secret of 32 bytes is 64 hex digits, so a shorter
// one is refused.
bool Usable(const Identity& identity) {
    return !identity.id.empty() && !identity.name.empty() && identity.secret.size() >= 2 * kSecretBytes;
}

std::optional<Identity> Load() {
    const std::optional<std::string> text = ReadFile(IdentityFile(), 4096);
    if (!text) return std::nullopt;
    // With exceptions off, broken JSON yields a discarded value, which the object check below
    // turns away.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Identity identity{json.value("playerId", ""), json.value("name", ""), json.value("secret", ""), Folders::Data()};
    if (!Usable(identity)) return std::nullopt;
    return identity;
}

/// A new player on this machine, whose secret only the owner of the data folder can read.
std::optional<Identity> Create() {
    const std::string id = RandomHex(8);
    // An id that begins with "3fa9" gives the player "p3fa9..." the name "Rider 3fa9".
    const Identity identity{"p" + id, "Rider " + id.substr(0, 4), RandomHex(kSecretBytes), Folders::Data()};
    if (!Usable(identity)) return std::nullopt;
    std::error_code error;
    std::filesystem::create_directories(IdentityFile().parent_path(), error);
    const nlohmann::json json{{"playerId", identity.id}, {"name", identity.name}, {"secret", identity.secret}};
    // An identity that could not be stored is not handed out, since the next run would not find it
    // again.
    if (!WriteFileAtomically(IdentityFile(), json.dump(2))) return std::nullopt;
    std::filesystem::permissions(IdentityFile(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    return identity;
}

}  // namespace

void SignIn(std::function<void(std::optional<LocalPlayer>, const std::string&)> done) {
    MainQueue::Post([done = std::move(done)] {
        // Another data folder may have been opened since, and its player is a different one.
        if (signedIn && signedIn->folder != Folders::Data()) signedIn.reset();
        if (!signedIn) signedIn = Load();
        if (!signedIn) signedIn = Create();
        if (!signedIn) return done(std::nullopt, "The player's identity could not be kept");
        done(LocalPlayer{signedIn->id, signedIn->name}, "");
    });
}

bool SignedIn() { return signedIn && signedIn->folder == Folders::Data(); }

void RequestServerAuthCode(std::function<void(const std::string&)> done) {
    // Whether the player is signed in is decided when the job runs, not when the code is
    // requested.
    MainQueue::Post([done = std::move(done)] { done(SignedIn() ? signedIn->secret : ""); });
}

}  // namespace velo::GameService
