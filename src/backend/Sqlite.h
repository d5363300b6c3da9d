#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace velo::backend {

/// A value bound to, or read from, one column.
using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

/// One SQLite file. Every statement is prepared with its values bound, never pasted into its text.
class Sqlite {
public:
    /// Throws a `std::runtime_error` when the file cannot be opened.
    explicit Sqlite(const std::filesystem::path& file);
    ~Sqlite();
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    /// Runs statements that take no values, such as a schema.
    void Script(const std::string& sql);
    /// The rows of a query, each a list of its columns. Throws on an error.
    std::vector<SqlRow> Query(const std::string& sql, const std::vector<SqlValue>& values = {});
    /// How many rows the statement changed.
    int Execute(const std::string& sql, const std::vector<SqlValue>& values = {});

    /// Runs `work` whole or not at all.
    template <typename Work>
    auto Transaction(Work&& work) {
        Script("BEGIN IMMEDIATE");
        try {
            auto result = work();
            Script("COMMIT");
            return result;
        } catch (...) {
            Script("ROLLBACK");
            throw;
        }
    }

private:
    struct Statement;

    sqlite3* db_ = nullptr;
};

std::optional<std::string> TextOf(const SqlValue& value);
int64_t IntegerOf(const SqlValue& value);

}  // namespace velo::backend
