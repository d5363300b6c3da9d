#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/system/Files.h"

namespace velo {

/// Small typed values by key, kept in one file. A key that holds another type than the one asked for reads as absent.
/// Main thread only.
class Preferences {
public:
    /// Reads the file. A damaged one is kept aside, and the store begins empty.
    explicit Preferences(Path file);
    /// Flushes.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The store that was opened last.
    static Preferences& Current();

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    /// A value that is not finite is stored as 0.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything changed. False when that failed; the changes are then tried again later.
    bool Flush();
    /// For the main loop: flushes once changes have waited a second, so that a burst of them is written together.
    void FlushIfDue();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value);
    void MarkChanged();
    bool Parse(const std::string& text);

    Path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::optional<std::chrono::steady_clock::time_point> flushDue_;
};

}  // namespace velo
