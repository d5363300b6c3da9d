/*
 * Wraps one SQLite connection. Query prepares a statement, binds its values, copies out the rows
 * and releases the statement; Execute runs through it and reports the change count, while Script
 * runs plain SQL without values. Failures surface as std::runtime_error with SQLite's message.
 */
#include "backend/Sqlite.h"

#include <stdexcept>

#include <fmt/format.h>
#include <sqlite3.h>

namespace velo::backend {

// Finalises the statement on every way out of Query, exceptions included. If preparing fails the
// destructor does not run, but SQLite then leaves the handle null, so nothing leaks.
struct Sqlite::Statement {
    sqlite3_stmt* handle = nullptr;

    Statement(sqlite3* db, const std::string& sql, const std::vector<SqlValue>& values) {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &handle, nullptr) != SQLITE_OK)
            throw std::runtime_error(fmt::format("bad statement: {}", sqlite3_errmsg(db)));
        for (size_t i = 0; i < values.size(); ++i) {
            // SQLite numbers parameters from 1, so `values[0]` binds to the first "?".
            const int column = static_cast<int>(i) + 1;
            if (const auto* number = std::get_if<int64_t>(&values[i])) {
                sqlite3_bind_int64(handle, column, *number);
            } else if (const auto* text = std::get_if<std::string>(&values[i])) {
                // With its length given, a text keeps any byte, file contents included.
                sqlite3_bind_text(handle, column, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(handle, column);
            }
        }
    }
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

Sqlite::Sqlite(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle. Its message is copied before the close,
        // which is needed here because a throwing constructor skips the destructor.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), message));
    }
    sqlite3_busy_timeout(db_, 2000);
    // Foreign keys are a setting of the connection, not of the file, so each open has to turn them
    // on.
    Script("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
}

Sqlite::~Sqlite() { sqlite3_close(db_); }

void Sqlite::Script(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(fmt::format("database: {}", message));
    }
}

std::vector<SqlRow> Sqlite::Query(const std::string& sql, const std::vector<SqlValue>& values) {
    const Statement statement(db_, sql, values);
    std::vector<SqlRow> rows;
    for (;;) {
        const int step = sqlite3_step(statement.handle);
        if (step == SQLITE_DONE) return rows;
        if (step != SQLITE_ROW) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(db_)));
        SqlRow& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.handle); ++column) {
            switch (sqlite3_column_type(statement.handle, column)) {
                case SQLITE_NULL: row.emplace_back(nullptr); break;
                case SQLITE_INTEGER: row.emplace_back(sqlite3_column_int64(statement.handle, column)); break;
                default: {
                    // Texts, blobs and reals all arrive as bytes, so a real 1.5 becomes "1.5". An
                    // empty blob gives a null pointer, hence the fallback.
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.handle, column));
                    row.emplace_back(std::string(bytes ? bytes : "", sqlite3_column_bytes(statement.handle, column)));
                }
            }
        }
    }
}

int Sqlite::Execute(const std::string& sql, const std::vector<SqlValue>& values) {
    Query(sql, values);
    // Counts the rows of the latest insert, update or delete; other statements leave the earlier
    // count standing.
    return sqlite3_changes(db_);
}

std::optional<std::string> TextOf(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
    return std::nullopt;
}

// A text is not parsed: "12" gives 0, although TextOf does turn the number 12 into "12".
int64_t IntegerOf(const SqlValue& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return *number;
    return 0;
}

}  // namespace velo::backend
