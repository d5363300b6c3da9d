/*
 * Keeps the values in memory and writes them all out as one JSON object when a flush is due. A
 * change sets a deadline, the main loop polls it through `FlushIfDue`, and the destructor writes
 * whatever still waits. An empty `flushDue_` means that there is nothing to save.
 */
#include "platform/system/Preferences.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace velo {
namespace {

using namespace std::chrono_literals;

constexpr auto kFlushDelay = 1s;
constexpr auto kRetryDelay = 30s;
constexpr size_t kLargestFile = size_t{4} << 20;

Preferences* current = nullptr;

// Compares as `double`, which holds every `int` exactly: 3000000000 does not fit an `int` and
// makes the file count as damaged.
template <class T>
bool Fits(const nlohmann::json& number) {
    const double value = number;
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences(Path file) : file_(std::move(file)) {
    current = this;
    if (!FileExists(file_) || Parse(ReadFile(file_, kLargestFile).value_or(""))) return;
    // Parsing may have stored some values before it met the bad one.
    values_.clear();
    KeepAside(file_);
}

Preferences::~Preferences() {
    Flush();
    // A store opened later stays the current one.
    if (current == this) current = nullptr;
}

Preferences& Preferences::Current() {
    if (!current) throw std::logic_error("no preferences are open");
    return *current;
}

bool Preferences::Parse(const std::string& text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return false;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            values_[key] = value.get<float>();
        } else if (value.is_number_integer() && Fits<int>(value)) {
            values_[key] = value.get<int>();
        } else {
            return false;
        }
    }
    return true;
}

// JSON has no form for infinity or NaN; they would be written as null, and `Parse` would then
// reject the whole file.
void Preferences::SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0.f); }

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    // Setting the same value again causes no write. The same number in another type does count as
    // a change.
    if (found != values_.end() && found->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    MarkChanged();
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) MarkChanged();
}

void Preferences::DeleteAll() {
    values_.clear();
    MarkChanged();
}

void Preferences::MarkChanged() {
    // Later changes do not push the deadline back: those made at 0 and 0.9 seconds are both due at
    // 1 second.
    if (!flushDue_) flushDue_ = std::chrono::steady_clock::now() + kFlushDelay;
}

bool Preferences::Flush() {
    if (!flushDue_) return true;
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    flushDue_.reset();
    // Bytes that are not valid UTF-8 are replaced, where the default would throw.
    if (WriteFileAtomically(file_, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace))) return true;
    // After a failure the next automatic attempt waits 30 seconds, even if more changes arrive; a
    // direct `Flush` still tries at once.
    flushDue_ = std::chrono::steady_clock::now() + kRetryDelay;
    return false;
}

void Preferences::FlushIfDue() {
    if (flushDue_ && std::chrono::steady_clock::now() >= *flushDue_) Flush();
}

}  // namespace velo
