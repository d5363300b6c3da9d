/*
 * Answers the game's online calls over HTTP from one data folder. The constructor opens the store,
 * applies the remote configuration and registers the handlers; after that either Start serves on a
 * thread of its own or Listen serves on the caller's, and Stop ends both. Where a player must be
 * known, a handler turns the request's bearer token into a player key, then works on the shared
 * store and replies. A ghost upload takes two requests: its metadata plans a path, and the storage
 * handler then accepts a file for that path alone.
 */
#include "backend/Server.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "backend/ServerRoutes.h"

namespace velo::backend {
namespace {

/// What the player's game-service id and secret may look like.
constexpr size_t kMaxIdLength = 64, kMinSecretLength = 16, kMaxSecretLength = 128, kMaxNameLength = 64;
// The names that /updateFile accepts. The requested name becomes part of a file path, so it has to
// match one of these exactly.
constexpr const char* kCatalogues[] = {"challenges", "rewards", "items", "events"};

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lowercase hex with two digits a byte, so a byte of 10 becomes "0a" and the 16-byte digest 32
// characters. It is compared as text with the checksum that the game sends.
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

bool IdCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'; }

}  // namespace

std::string BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kPrefix = "Bearer ";
    // The prefix must match exactly, case and space included: "bearer abc" counts as no token.
    return header.starts_with(kPrefix) ? header.substr(kPrefix.size()) : "";
}

void Reply(httplib::Response& response, int status, const json& body) {
    response.status = status;
    // The -1 keeps the JSON on one line, and `true` escapes everything outside ASCII.
    response.set_content(body.dump(-1, ' ', true), "application/json");
}

void Refuse(httplib::Response& response, int status, const std::string& why) {
    Reply(response, status, json{{"error", why}});
}

std::optional<json> JsonObject(const httplib::Request& request) {
    // With exceptions off, malformed text parses to a discarded value, which is no object either,
    // so one test covers both cases.
    json body = json::parse(request.body, nullptr, false);
    if (!body.is_object()) return std::nullopt;
    return body;
}

std::string TextMember(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// The length counts bytes. The cast to unsigned matters where char is signed: without it the bytes
// of a UTF-8 name would be negative, fall below 0x20 and be refused.
bool SafeName(const std::string& name, size_t maxLength) {
    if (name.empty() || name.size() > maxLength || name == "." || name == "..") return false;
    return std::ranges::none_of(
        name, [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

// Checks the path one segment at a time. An empty segment is not a safe name, so a leading,
// trailing or doubled slash fails: "a//b" stops at its second segment. For the last segment the
// count is larger than what is left, and substr cuts it to the end.
bool SafePath(const std::string& path) {
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        if (!SafeName(path.substr(start, slash - start))) return false;
        if (slash == std::string::npos) return true;
        start = slash + 1;
    }
}

// A missing, partly numeric ("12a") or overflowing value gives nothing, so callers cannot tell
// these cases apart.
std::optional<int64_t> IntegerParam(const httplib::Request& request, const std::string& key) {
    if (!request.has_param(key)) return std::nullopt;
    const std::string text = request.get_param_value(key);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Seeding and the upload check both build their paths here, and downloads demand the same "Ghost
// Replays/" prefix, so a change of layout has to reach that check too.
std::string GhostPath(int64_t version, int64_t bucket, const std::string& fileName) {
    return fmt::format("Ghost Replays/{}/{}/{}", version, bucket, fileName);
}

// The comma expression makes the folder while `dataDir_` is initialised. `dataDir_` is declared
// before `store_`, so the folder exists by the time the database in it is opened.
Server::Server(const std::filesystem::path& dataDir)
    : dataDir_((std::filesystem::create_directories(dataDir), dataDir)),
      store_(dataDir / "backend.sqlite"),
      http_(std::make_unique<httplib::Server>()) {
    if (const auto config = ReadWhole(dataDir_ / "remote-config.json")) {
        const json values = json::parse(*config, nullptr, false);
        if (values.is_object()) {
            for (const auto& [key, value] : values.items()) {
                // A text is stored without its quotes and anything else as its JSON: "fast"
                // becomes fast, and true becomes the text true.
                store_.SetRemoteConfig(key, value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
    }
    http_->set_payload_max_length(kMaxBodyBytes);
    // A reply goes out as its head and then its body, which would otherwise wait for the client to acknowledge the
    // head.
    http_->set_tcp_nodelay(true);
    http_->set_read_timeout(std::chrono::seconds(10));
    http_->set_write_timeout(std::chrono::seconds(10));
    // An exception that escapes a handler becomes this 500, and its message is not passed to the
    // client.
    http_->set_exception_handler([](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
        Refuse(response, 500, "The server could not do that");
    });
    // Made last, since the handlers keep references to the store and the HTTP server.
    routes_ = std::make_unique<Routes>(*this, *http_);
}

// The serving thread has to end before the members that its handlers use are destroyed. The
// jthread would join by itself, but without the stop its loop would not end.
Server::~Server() { Stop(); }

uint16_t Server::Start(const std::string& address, uint16_t port) {
    // `bind_to_any_port` returns a port or a negative number and `bind_to_port` a bool; both are
    // brought to a port or -1. Binding before the thread starts lets a failure throw to the
    // caller.
    const int bound = port == 0 ? http_->bind_to_any_port(address) : (http_->bind_to_port(address, port) ? port : -1);
    if (bound <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, port));
    thread_ = std::jthread([this] { http_->listen_after_bind(); });
    // A stop that came before the loop would be lost, and the loop would never end.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return static_cast<uint16_t>(bound);
}

bool Server::Listen(const std::string& address, uint16_t port, const std::function<void(uint16_t)>& bound) {
    const int taken = port == 0 ? http_->bind_to_any_port(address) : (http_->bind_to_port(address, port) ? port : -1);
    if (taken <= 0) return false;
    // Called between binding and serving, because with port 0 the number is not known earlier and
    // the next call blocks.
    if (bound) bound(static_cast<uint16_t>(taken));
    return http_->listen_after_bind();
}

void Server::Stop() {
    http_->stop();
    // There is no thread to join after Listen, nor on a second Stop, as the first join leaves
    // `thread_` not joinable.
    if (thread_.joinable()) thread_.join();
}

void Server::SeedGhost(const Ghost& ghost, const std::string& bytes) {
    store_.SeedGhost(ghost, GhostPath(ghost.version, ghost.bucket, ghost.fileName), bytes);
}

// A missing or malformed list seeds nothing and returns 0, while a bad entry is skipped without
// stopping the others.
int Server::SeedGhosts(const std::filesystem::path& folder) {
    const std::optional<std::string> text = ReadWhole(folder / "Ghosts.json");
    const json list = text ? json::parse(*text, nullptr, false) : json();
    // This also guards the loop below: indexing a const JSON object needs the key to be there.
    if (!list.is_object() || !list.value("ghosts", json()).is_array()) return 0;
    const json givenVersion = list.value("version", json());
    if (!givenVersion.is_number_integer()) return 0;
    const auto version = givenVersion.get<int64_t>();
    int seeded = 0;
    for (const json& entry : list["ghosts"]) {
        if (!entry.is_object()) continue;
        const auto text = [&entry](const char* key) {
            const auto found = entry.find(key);
            return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        const auto number = [&entry](const char* key) {
            const auto found = entry.find(key);
            // -1 stands for a missing or non-integer value, which the check below refuses, while a
            // score of 0 passes.
            return found != entry.end() && found->is_number_integer() ? found->get<int64_t>() : int64_t{-1};
        };
        // The bucket is the skill level, as it is for uploaded ghosts.
        Ghost ghost{.playerKey = text("playerId"),
                    .playerName = text("playerName"),
                    .fileName = text("file"),
                    .character = text("character"),
                    .motorcycle = text("motorcycle"),
                    .environment = text("environment"),
                    .bucket = number("skillLevel"),
                    .score = number("score"),
                    .skillLevel = number("skillLevel"),
                    .version = version};
        if (!SafeName(ghost.fileName) || !SafeName(ghost.playerKey) || ghost.skillLevel < 0 || ghost.score < 0)
            continue;
        const std::optional<std::string> bytes = ReadWhole(folder / ghost.fileName);
        if (!bytes || bytes->empty()) continue;
        SeedGhost(ghost, *bytes);
        // Counts the ghosts handed to the store, including those that it already knew.
        ++seeded;
    }
    return seeded;
}

Server::Routes::Routes(Server& server, httplib::Server& http) : server_(server), http_(http), store_(server.store_) {
    AddAccounts();
    AddRecords();
    AddFiles();
    AddContent();
    AddGhosts();
    AddBoards();
}

// When this returns nothing the 401 is already written, so the caller must return at once and
// leave the response alone.
std::optional<std::string> Server::Routes::Authorise(const httplib::Request& request, httplib::Response& response) {
    std::optional<std::string> key = store_.KeyOfToken(BearerToken(request));
    if (!key) Refuse(response, 401, "Sign in first");
    return key;
}

void Server::Routes::AddAccounts() {
    // The game service's player id and the secret that it keeps for that player; the secret is bound at first sight.
    http_.Post("/signIn", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = JsonObject(request);
        if (!body) return Refuse(response, 400, "Expected a JSON object");
        const std::string id = TextMember(*body, "PlayerId"), secret = TextMember(*body, "AuthCode");
        std::string name = TextMember(*body, "Name");
        if (id.empty() || id.size() > kMaxIdLength || !std::ranges::all_of(id, IdCharacter))
            return Refuse(response, 400, "Bad player id");
        if (secret.size() < kMinSecretLength || secret.size() > kMaxSecretLength)
            return Refuse(response, 400, "Bad authorisation code");
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        const std::optional<std::string> key = store_.SignIn(id, secret, name);
        if (!key) return Refuse(response, 403, "That is not this player's code");
        // This key, not the game-service id, is what the record paths and the `playerId` checks
        // compare with.
        Reply(response, 200, json{{"Token", store_.IssueToken(*key)}, {"Key", *key}});
    });
    // The second half of a sign-in: the token's owner.
    http_.Post("/signInWithCustomToken", [this](const httplib::Request& request, httplib::Response& response) {
        const auto body = JsonObject(request);
        // A malformed body is looked up as an empty token rather than getting a 400 of its own.
        const std::string token = body ? TextMember(*body, "token") : "";
        const std::optional<std::string> key = store_.KeyOfToken(token);
        if (!key) return Refuse(response, 401, "Unknown token");
        Reply(response, 200, json{{"Key", *key}});
    });
}

void Server::Routes::AddRecords() {
    static const std::string kRecord = R"(/db/players/([^/]+))";
    // Lets a request through only if the token's player is the one named in the path,
    // `matches[1]`. Otherwise the refusal is already written. The handlers capture this lambda by
    // value because they outlive the call that registers them.
    const auto owner = [this](const httplib::Request& request,
                              httplib::Response& response) -> std::optional<std::string> {
        std::optional<std::string> key = Authorise(request, response);
        if (key && *key != request.matches[1].str()) {
            Refuse(response, 403, "That is another player's record");
            return std::nullopt;
        }
        return key;
    };
    http_.Get(kRecord, [this, owner](const httplib::Request& request, httplib::Response& response) {
        const auto key = owner(request, response);
        if (!key) return;
        // A player without a record gets a 200 with JSON null, not a 404.
        response.set_content(store_.ReadRecord(*key).value_or("null"), "application/json");
    });
    http_.Put(kRecord, [this, owner](const httplib::Request& request, httplib::Response& response) {
        const auto key = owner(request, response);
        if (!key) return;
        const auto body = JsonObject(request);
        if (!body) return Refuse(response, 400, "Expected a JSON object");
        // Put replaces the whole record; Patch below merges into it.
        store_.WriteRecord(*key, body->dump());
        Reply(response, 200, json::object());
    });
    http_.Patch(kRecord, [this, owner](const httplib::Request& request, httplib::Response& response) {
        const auto key = owner(request, response);
        if (!key) return;
        const auto body = JsonObject(request);
        if (!body) return Refuse(response, 400, "Expected a JSON object");
        json record = json::parse(store_.ReadRecord(*key).value_or("{}"), nullptr, false);
        if (!record.is_object()) record = json::object();
        // Merges top-level members, with null meaning removal: {"a":1,"b":2} patched with
        // {"b":null,"c":3} gives {"a":1,"c":3}. A nested object is replaced whole, not merged.
        for (const auto& [child, value] : body->items()) {
            if (value.is_null()) {
                record.erase(child);
            } else {
                record[child] = value;
            }
        }
        store_.WriteRecord(*key, record.dump());
        Reply(response, 200, json::object());
    });
}

void Server::Routes::AddFiles() {
    // Ghosts are for everyone to race; a player puts only the file that their planned ghost names.
    http_.Get(R"(/storage/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.matches[1].str();
        if (!SafePath(path) || !path.starts_with("Ghost Replays/")) return Refuse(response, 400, "Bad path");
        const auto bytes = store_.ReadFile(path);
        if (!bytes) return Refuse(response, 404, "No such file");
        response.set_content(*bytes, "application/octet-stream");
    });
    http_.Put(R"(/storage/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        const auto key = Authorise(request, response);
        if (!key) return;
        const std::string path = request.matches[1].str();
        const std::optional<Ghost> planned = store_.PlannedGhost(*key);
        // The path must equal the planned one, so /uploadGhostMetadata has to come first.
        // `planned` is tested before it is dereferenced.
        if (!SafePath(path) || !planned || path != GhostPath(planned->version, planned->bucket, planned->fileName))
            return Refuse(response, 403, "That file was not asked for");
        if (request.body.empty()) return Refuse(response, 400, "Empty file");
        store_.CompleteGhost(*planned, path, request.body);
        Reply(response, 200, json::object());
    });
}

void Server::Routes::AddContent() {
    http_.Get("/remoteConfig", [this](const httplib::Request&, httplib::Response& response) {
        json values = json::object();
        for (const auto& [key, value] : store_.RemoteConfig()) values[key] = value;
        Reply(response, 200, values);
    });
    // A newer catalogue than the one whose checksum the game has; an empty reply when it has the newest.
    http_.Get("/updateFile", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string file = request.get_param_value("file");
        if (std::ranges::find(kCatalogues, file) == std::end(kCatalogues)) return Refuse(response, 400, "Unknown file");
        // Read anew for each request, so a replaced catalogue is served without a restart. A
        // catalogue that is absent gets the same 204 as an unchanged one.
        const auto content = ReadWhole(server_.dataDir_ / "catalogues" / (file + ".json"));
        if (!content || Md5Hex(*content) == request.get_param_value("checksum")) {
            response.status = 204;
            return;
        }
        response.set_content(*content, "application/json");
    });
}

}  // namespace velo::backend
