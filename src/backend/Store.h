#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/Sqlite.h"

namespace velo::backend {

/// A recorded run that other players may race.
struct Ghost {
    std::string playerKey, playerName, fileName, character, motorcycle, environment;
    int64_t bucket = 0, score = 0, skillLevel = 0, version = 0;
};

struct BoardRow {
    int64_t rank = 0;
    std::string playerKey, name;
    int64_t score = 0;
};

/// Everything the server keeps, in one SQLite file. Secrets and tokens are kept only as digests. Any thread.
class Store {
public:
    static constexpr int64_t kTokenLifeSeconds = 3600;

    explicit Store(const std::filesystem::path& file);

    /// The player key of `playerId`, whose secret is bound to it at first sight. Empty when the secret is wrong.
    std::optional<std::string> SignIn(const std::string& playerId, const std::string& secret, const std::string& name);
    /// A new token for the player, which `KeyOfToken` accepts until it expires.
    std::string IssueToken(const std::string& playerKey);
    std::optional<std::string> KeyOfToken(const std::string& token);

    std::optional<std::string> ReadRecord(const std::string& playerKey);
    void WriteRecord(const std::string& playerKey, const std::string& json);

    std::optional<std::string> ReadFile(const std::string& path);
    void WriteFile(const std::string& path, const std::string& bytes);

    /// Replaces the player's ghost by one that waits for its file.
    void PlanGhost(const Ghost& ghost);
    /// The ghost whose file the player may put now.
    std::optional<Ghost> PlannedGhost(const std::string& playerKey);
    /// Stores the file of the planned ghost, which others may then race.
    void CompleteGhost(const Ghost& ghost, const std::string& path, const std::string& bytes);
    /// A random ghost of someone else, as near `skillLevel` as there is.
    std::optional<Ghost> PickGhost(const std::string& excludedKey, int64_t skillLevel, int64_t version);
    /// A shipped ghost, which belongs to nobody. Kept if one of that name is there.
    void SeedGhost(const Ghost& ghost, const std::string& path, const std::string& bytes);

    std::vector<std::pair<std::string, std::string>> RemoteConfig();
    void SetRemoteConfig(const std::string& key, const std::string& value);

    /// Keeps the better of the player's scores. False when the old one was as good.
    bool SubmitScore(const std::string& board, const std::string& playerKey, int64_t score);
    std::vector<BoardRow> TopScores(const std::string& board, int64_t count);
    std::optional<BoardRow> ScoreOf(const std::string& board, const std::string& playerKey);

    void Unlock(const std::string& playerKey, const std::string& achievement);
    std::vector<std::string> Achievements(const std::string& playerKey);

private:
    std::string NameOf(const std::string& playerKey);

    std::mutex mutex_;
    Sqlite db_;
};

/// 32 random bytes, in hexadecimal.
std::string RandomHex(size_t bytes = 32);
/// SHA-256, in hexadecimal.
std::string Sha256Hex(const std::string& text);

}  // namespace velo::backend
