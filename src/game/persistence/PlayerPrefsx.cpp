/*
 * Stores integers, texts and arrays in `Preferences` next to a second entry with an MD5 digest,
 * which a read computes again and compares. Checked setters write the value through a "Simple"
 * function and then its digest; checked getters return the default when the digest does not match.
 * Arrays are joined into one text and so pass through the same check. The "Simple" functions go
 * straight to `Preferences` and touch no digest.
 */
#include "game/persistence/PlayerPrefsx.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "platform/formats/Digest.h"
#include "platform/system/Config.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace velo::PlayerPrefsx {
namespace {

std::string CompanionKey(const std::string& key) { return key + "check"; }

// The key is part of the digest, so a value and its companion copied to another key do not match
// there. After a change of the salt, entries stored under the old one read as their defaults.
std::string Digest(const std::string& key, const std::string& value) {
    return Md5Hex(key + value + Config::Text("cipher.preferenceSalt"));
}

void SetCompanion(const std::string& key, const std::string& value) {
    SetStringSimple(CompanionKey(key), Digest(key, value));
}

bool CompanionMatches(const std::string& key, const std::string& value) {
    return GetStringSimple(CompanionKey(key), "") == Digest(key, value);
}

}  // namespace

// Looks at the entry alone, so it can be true for a key whose checked read gives the default.
bool HasKey(const std::string& key) { return Preferences::Current().HasKey(key); }

void DeleteKey(const std::string& key) {
    Preferences::Current().DeleteKey(key);
    Preferences::Current().DeleteKey(CompanionKey(key));
}

void SetInt(const std::string& key, int value) {
    SetIntSimple(key, value);
    SetCompanion(key, std::to_string(value));
}

// The digest covers the decimal text, so 7 is checked as "7". A value stored with `SetIntSimple`
// alone gets no companion, and reads as the default here.
int GetInt(const std::string& key, int defaultValue) {
    const int value = GetIntSimple(key, defaultValue);
    return CompanionMatches(key, std::to_string(value)) ? value : defaultValue;
}

void SetString(const std::string& key, const std::string& value) {
    SetStringSimple(key, value);
    SetCompanion(key, value);
}

std::string GetString(const std::string& key, const std::string& defaultValue) {
    const std::string value = GetStringSimple(key, defaultValue);
    return CompanionMatches(key, value) ? value : defaultValue;
}

// An element must not contain "|", since it would come back as two.
void SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    SetString(key, Join(values, "|"));
}

std::vector<std::string> GetStringArray(const std::string& key) {
    return HasKey(key) ? Split(GetString(key), '|') : std::vector<std::string>();
}

void SetIntArray(const std::string& key, const std::vector<int>& values) { SetString(key, JoinInts(values)); }

// An empty array is stored as "", which splits into one empty part. `ParseInts` logs and rejects
// that part, so the result is empty again.
std::vector<int> GetIntArray(const std::string& key) { return ParseInts(GetStringArray(key), key); }

void SetIntSimple(const std::string& key, int value) { Preferences::Current().SetInt(key, value); }

int GetIntSimple(const std::string& key, int defaultValue) { return Preferences::Current().GetInt(key, defaultValue); }

void SetFloatSimple(const std::string& key, float value) { Preferences::Current().SetFloat(key, value); }

float GetFloatSimple(const std::string& key, float defaultValue) {
    return Preferences::Current().GetFloat(key, defaultValue);
}

void SetStringSimple(const std::string& key, const std::string& value) { Preferences::Current().SetString(key, value); }

std::string GetStringSimple(const std::string& key, const std::string& defaultValue) {
    return Preferences::Current().GetString(key, defaultValue);
}

std::string JoinInts(const std::vector<int>& values) { return fmt::to_string(fmt::join(values, "|")); }

std::vector<int> ParseInts(const std::vector<std::string>& parts, const std::string& key) {
    std::vector<int> values;
    for (const std::string& part : parts) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Both tests are needed: "12x" parses as 12 but stops early, and "3000000000" is too large
        // for a 32-bit int. A rejected part leaves no gap, so later numbers move up.
        if (error == std::errc() && end == part.data() + part.size()) {
            values.push_back(value);
        } else {
            Log::Info("failed to parse: {} for: {}", part, key);
        }
    }
    return values;
}

}  // namespace velo::PlayerPrefsx
