/*
 * Keeps accounts, tokens, records, files, ghosts, settings, scores and achievements in one SQLite
 * database. Each public method but the constructor holds one mutex while it uses the database, so
 * its steps do not mix with those of another thread. That mutex cannot be taken twice by one
 * thread, so a public method must not call another. Signing in yields the player key under which
 * tokens, scores and the rest of a player's data are filed. A ghost is first planned, with
 * `present` 0, and can be picked once its file is stored and `present` is 1.
 */
#include "backend/Store.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace velo::backend {
namespace {

// Runs at each start and skips tables that exist, so a column added here does not reach a database
// that already has the table. The primary keys matter to the code below: the upserts and the OR
// REPLACE and OR IGNORE inserts rely on them to find the row that is already there.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL, key TEXT UNIQUE NOT NULL,
                                     name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, key TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY, json TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS files (path TEXT PRIMARY KEY, bytes BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS ghosts (player_key TEXT PRIMARY KEY, player_name TEXT, file_name TEXT, character TEXT,
                                   motorcycle TEXT, environment TEXT, bucket INTEGER, score INTEGER,
                                   skill_level INTEGER, version INTEGER, present INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS config (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS scores (board TEXT, key TEXT, score INTEGER NOT NULL, PRIMARY KEY (board, key));
CREATE TABLE IF NOT EXISTS achievements (key TEXT, id TEXT, PRIMARY KEY (key, id));
)";

// Whole seconds of the system clock. Expiry times are stored and compared after a restart, which a
// steady clock would not allow.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Where `TextOf` gives nothing the result is an empty string, so callers cannot tell the two
// apart.
std::string Text(const SqlValue& value) { return TextOf(value).value_or(""); }

// Reads by position, so the row must come from a query that selects exactly `kGhostColumns`, in
// that order.
Ghost GhostOf(const SqlRow& row) {
    return {.playerKey = Text(row[0]),
            .playerName = Text(row[1]),
            .fileName = Text(row[2]),
            .character = Text(row[3]),
            .motorcycle = Text(row[4]),
            .environment = Text(row[5]),
            .bucket = IntegerOf(row[6]),
            .score = IntegerOf(row[7]),
            .skillLevel = IntegerOf(row[8]),
            .version = IntegerOf(row[9])};
}

// `GhostOf` and `GhostValues` both depend on this order. A new column must be added in all three
// places, and as one more question mark in both inserts: ten columns here and `present` make
// eleven.
constexpr const char* kGhostColumns =
    "player_key, player_name, file_name, character, motorcycle, environment, bucket, score, skill_level, version";

// The values follow `kGhostColumns`, with `present` last: 0 for a ghost that waits for its file, 1
// for one that may be raced.
std::vector<SqlValue> GhostValues(const Ghost& ghost, int64_t present) {
    return {ghost.playerKey, ghost.playerName, ghost.fileName,   ghost.character, ghost.motorcycle, ghost.environment,
            ghost.bucket,    ghost.score,      ghost.skillLevel, ghost.version,   present};
}

}  // namespace

// Each byte becomes two digits, so 16 bytes give 32 characters and the default of 32 gives 64.
std::string RandomHex(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    // Only a result of 1 means that the buffer was filled. Throwing here keeps a predictable key
    // or token from being handed out.
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) throw std::runtime_error("no random bytes");
    std::string hex;
    for (const unsigned char byte : random) hex += fmt::format("{:02x}", byte);
    return hex;
}

// The 32 bytes of the digest become 64 lower-case digits. Stored digests are compared as text, so
// another format would stop existing secrets and tokens from matching.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

Store::Store(const std::filesystem::path& file) : db_(file) { db_.Script(kSchema); }

// The lookup and the write share one transaction, so the account cannot change between them. An
// unknown `playerId` gets an account with this secret; a known one must bring the same secret, and
// then has its name updated.
std::optional<std::string> Store::SignIn(const std::string& playerId, const std::string& secret,
                                         const std::string& name) {
    const std::lock_guard lock(mutex_);
    return db_.Transaction([&]() -> std::optional<std::string> {
        const std::string hash = Sha256Hex(secret);
        const auto rows = db_.Query("SELECT secret_hash, key FROM accounts WHERE player_id = ?", {playerId});
        if (rows.empty()) {
            // The key is drawn at random and not derived from `playerId`, so it reveals nothing
            // about it.
            const std::string key = RandomHex(16);
            db_.Execute("INSERT INTO accounts (player_id, secret_hash, key, name) VALUES (?, ?, ?, ?)",
                        {playerId, hash, key, name});
            return key;
        }
        // This is an ordinary return, so the transaction commits, but nothing has been written and
        // the stored name stays as it was.
        if (Text(rows[0][0]) != hash) return std::nullopt;
        db_.Execute("UPDATE accounts SET name = ? WHERE player_id = ?", {name, playerId});
        return Text(rows[0][1]);
    });
}

// The caller gets the only copy of the token itself, since the table holds just its digest.
// Earlier tokens of the same player stay valid until they expire.
std::string Store::IssueToken(const std::string& playerKey) {
    const std::lock_guard lock(mutex_);
    std::string token = RandomHex();
    // Sweeping here keeps expired tokens from piling up. The strict comparison mirrors the `>=` in
    // `KeyOfToken`: a token in its last second is still kept and accepted.
    db_.Execute("DELETE FROM tokens WHERE expires < ?", {Now()});
    // A token issued at second 1000 is stored with 4600. It is accepted up to and including 4600,
    // and refused from 4601.
    db_.Execute("INSERT INTO tokens (hash, key, expires) VALUES (?, ?, ?)",
                {Sha256Hex(token), playerKey, Now() + kTokenLifeSeconds});
    return token;
}

// Looks the token up by its digest. The expiry is tested here too, because an expired row stays
// until the next `IssueToken` sweeps it out.
std::optional<std::string> Store::KeyOfToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    const std::lock_guard lock(mutex_);
    const auto rows = db_.Query("SELECT key FROM tokens WHERE hash = ? AND expires >= ?", {Sha256Hex(token), Now()});
    if (rows.empty()) return std::nullopt;
    return Text(rows[0][0]);
}

// Nothing means that no record was ever written, while a record stored as an empty string comes
// back as one.
std::optional<std::string> Store::ReadRecord(const std::string& playerKey) {
    const std::lock_guard lock(mutex_);
    const auto rows = db_.Query("SELECT json FROM records WHERE key = ?", {playerKey});
    if (rows.empty()) return std::nullopt;
    return Text(rows[0][0]);
}

// Replaces the whole record without merging, so the last writer wins.
void Store::WriteRecord(const std::string& playerKey, const std::string& json) {
    const std::lock_guard lock(mutex_);
    db_.Execute("INSERT INTO records (key, json) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET json = excluded.json",
                {playerKey, json});
}

// The path is a key in the `files` table, matched exactly, and not a place on disk.
std::optional<std::string> Store::ReadFile(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto rows = db_.Query("SELECT bytes FROM files WHERE path = ?", {path});
    if (rows.empty()) return std::nullopt;
    return Text(rows[0][0]);
}

void Store::WriteFile(const std::string& path, const std::string& bytes) {
    const std::lock_guard lock(mutex_);
    db_.Execute("INSERT INTO files (path, bytes) VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET bytes = excluded.bytes",
                {path, bytes});
}

// `player_key` is the primary key, so this removes the player's earlier ghost even if it was
// complete. The player then has no ghost to race until `CompleteGhost` runs. The earlier ghost's
// file stays in `files`.
void Store::PlanGhost(const Ghost& ghost) {
    const std::lock_guard lock(mutex_);
    db_.Execute(fmt::format("INSERT OR REPLACE INTO ghosts ({}, present) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                            kGhostColumns),
                GhostValues(ghost, 0));
}

// Gives nothing once the ghost is complete, so a further upload needs a new `PlanGhost` first.
std::optional<Ghost> Store::PlannedGhost(const std::string& playerKey) {
    const std::lock_guard lock(mutex_);
    const auto rows = db_.Query(
        fmt::format("SELECT {} FROM ghosts WHERE player_key = ? AND present = 0", kGhostColumns), {playerKey});
    if (rows.empty()) return std::nullopt;
    return GhostOf(rows[0]);
}

// The file and the flag change in one transaction, so a ghost is not offered before its file is
// there. Only the player key of `ghost` is used; the other columns keep what `PlanGhost` stored.
void Store::CompleteGhost(const Ghost& ghost, const std::string& path, const std::string& bytes) {
    const std::lock_guard lock(mutex_);
    db_.Transaction([&] {
        db_.Execute(
            "INSERT INTO files (path, bytes) VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET bytes = "
            "excluded.bytes",
            {path, bytes});
        // `Transaction` keeps the result of its work in a variable, so the lambda has to return
        // something even though nobody reads it here.
        return db_.Execute("UPDATE ghosts SET present = 1 WHERE player_key = ?", {ghost.playerKey});
    });
}

// The version must match exactly, while the skill level only sets the order. With 5 asked for and
// ghosts at 3, 4 and 6, the distances are 2, 1 and 1, so chance decides between 4 and 6.
std::optional<Ghost> Store::PickGhost(const std::string& excludedKey, int64_t skillLevel, int64_t version) {
    const std::lock_guard lock(mutex_);
    const auto rows =
        db_.Query(fmt::format("SELECT {} FROM ghosts WHERE present = 1 AND version = ? AND player_key != ? "
                              "ORDER BY abs(skill_level - ?), random() LIMIT 1",
                              kGhostColumns),
                  {version, excludedKey, skillLevel});
    if (rows.empty()) return std::nullopt;
    return GhostOf(rows[0]);
}

void Store::SeedGhost(const Ghost& ghost, const std::string& path, const std::string& bytes) {
    const std::lock_guard lock(mutex_);
    db_.Transaction([&] {
        // A ghost already there keeps its row and its file, so seeding can be repeated. The
        // literal is an `int` to agree with the other return, as a lambda's deduced return type
        // must be the same in both.
        if (!db_.Query("SELECT 1 FROM ghosts WHERE player_key = ?", {ghost.playerKey}).empty()) return 0;
        db_.Execute("INSERT OR REPLACE INTO files (path, bytes) VALUES (?, ?)", {path, bytes});
        return db_.Execute(
            fmt::format("INSERT INTO ghosts ({}, present) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", kGhostColumns),
            GhostValues(ghost, 1));
    });
}

// Sorted by key, so the same settings come back in the same order.
std::vector<std::pair<std::string, std::string>> Store::RemoteConfig() {
    const std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::string>> values;
    for (const SqlRow& row : db_.Query("SELECT key, value FROM config ORDER BY key")) {
        values.emplace_back(Text(row[0]), Text(row[1]));
    }
    return values;
}

void Store::SetRemoteConfig(const std::string& key, const std::string& value) {
    const std::lock_guard lock(mutex_);
    db_.Execute("INSERT OR REPLACE INTO config (key, value) VALUES (?, ?)", {key, value});
}

// The row count tells whether the score was kept. A first score inserts a row and gives true.
// Against a stored 500, a 700 updates it and gives true, while 500 or 300 fails the WHERE, changes
// no row and gives false.
bool Store::SubmitScore(const std::string& board, const std::string& playerKey, int64_t score) {
    const std::lock_guard lock(mutex_);
    return db_.Execute(
               "INSERT INTO scores (board, key, score) VALUES (?, ?, ?) ON CONFLICT (board, key) DO UPDATE "
               "SET score = excluded.score WHERE excluded.score > scores.score",
               {board, playerKey, score}) > 0;
}

// Takes no lock, because `TopScores` and `ScoreOf` call it while they hold the mutex. A key
// without an account gives an empty name.
std::string Store::NameOf(const std::string& playerKey) {
    const auto rows = db_.Query("SELECT name FROM accounts WHERE key = ?", {playerKey});
    return rows.empty() ? "" : Text(rows[0][0]);
}

// The rank is the place in the sorted list, and equal scores are ordered by key so that the list
// is stable.
std::vector<BoardRow> Store::TopScores(const std::string& board, int64_t count) {
    const std::lock_guard lock(mutex_);
    std::vector<BoardRow> top;
    // `Query` has returned all its rows before the loop starts, so the queries of `NameOf` inside
    // it do not disturb this one.
    for (const SqlRow& row :
         db_.Query("SELECT key, score FROM scores WHERE board = ? ORDER BY score DESC, key LIMIT ?", {board, count})) {
        const std::string key = Text(row[0]);
        top.push_back({.rank = static_cast<int64_t>(top.size()) + 1,
                       .playerKey = key,
                       .name = NameOf(key),
                       .score = IntegerOf(row[1])});
    }
    return top;
}

// The rank is one more than the number of strictly higher scores. On a board of 900, 800 and 800,
// both players with 800 get rank 2.
std::optional<BoardRow> Store::ScoreOf(const std::string& board, const std::string& playerKey) {
    const std::lock_guard lock(mutex_);
    const auto rows = db_.Query("SELECT score FROM scores WHERE board = ? AND key = ?", {board, playerKey});
    if (rows.empty()) return std::nullopt;
    const int64_t score = IntegerOf(rows[0][0]);
    // A count yields one row even when nothing matches, so `above[0][0]` exists.
    const auto above = db_.Query("SELECT count(*) FROM scores WHERE board = ? AND score > ?", {board, score});
    return BoardRow{
        .rank = IntegerOf(above[0][0]) + 1, .playerKey = playerKey, .name = NameOf(playerKey), .score = score};
}

// The player and the achievement form the primary key, so unlocking it again changes nothing.
void Store::Unlock(const std::string& playerKey, const std::string& achievement) {
    const std::lock_guard lock(mutex_);
    db_.Execute("INSERT OR IGNORE INTO achievements (key, id) VALUES (?, ?)", {playerKey, achievement});
}

std::vector<std::string> Store::Achievements(const std::string& playerKey) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    for (const SqlRow& row : db_.Query("SELECT id FROM achievements WHERE key = ? ORDER BY id", {playerKey})) {
        ids.push_back(Text(row[0]));
    }
    return ids;
}

}  // namespace velo::backend
