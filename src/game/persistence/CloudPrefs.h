/*
 * Forwards each call to PlayerPrefsx with the naming turned round: the unmarked functions here use
 * its Simple variants, and those ending in X use its unmarked ones. Lists are stored as one plain
 * string under a single key, with "|" between the items.
 */
#pragma once

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/persistence/PlayerPrefsx.h"

/// The same local store as `PlayerPrefsx`, whatever the name says, but plain unless a name ends in "X".
namespace velo::CloudPrefs {

using PlayerPrefsx::HasKey;

// Not interchangeable with PlayerPrefsx::SetInt, which is what SetIntX calls. A key should be read
// through the same variant that wrote it.
inline void SetInt(const std::string& key, int value) { PlayerPrefsx::SetIntSimple(key, value); }
inline int GetInt(const std::string& key, int defaultValue) { return PlayerPrefsx::GetIntSimple(key, defaultValue); }
inline void SetFloat(const std::string& key, float value) { PlayerPrefsx::SetFloatSimple(key, value); }
inline float GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefsx::GetFloatSimple(key, defaultValue);
}
inline void SetString(const std::string& key, const std::string& value) { PlayerPrefsx::SetStringSimple(key, value); }
inline std::string GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefsx::GetStringSimple(key, defaultValue);
}

inline void SetIntX(const std::string& key, int value) { PlayerPrefsx::SetInt(key, value); }
inline int GetIntX(const std::string& key, int defaultValue) { return PlayerPrefsx::GetInt(key, defaultValue); }
inline void SetStringX(const std::string& key, const std::string& value) { PlayerPrefsx::SetString(key, value); }
inline std::string GetStringX(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefsx::GetString(key, defaultValue);
}
/// Without a default, the companion is not compared.
inline std::string GetStringX(const std::string& key) { return GetString(key, ""); }

// Items are not escaped, so one that contains "|" comes back split: "a|b" and "c" are read as
// three items.
inline void SetStringArray(const std::string& key, const std::vector<std::string>& values) {
    SetString(key, Join(values, "|"));
}
inline std::vector<std::string> GetStringArray(const std::string& key) {
    // The key is tested first, so a missing one gives an empty list without anything being split.
    return HasKey(key) ? Split(GetString(key, ""), '|') : std::vector<std::string>();
}
inline void SetIntArray(const std::string& key, const std::vector<int>& values) {
    // GetIntArray reads this back through GetStringArray, so JoinInts has to separate the numbers
    // with "|" as well.
    SetString(key, PlayerPrefsx::JoinInts(values));
}
inline std::vector<int> GetIntArray(const std::string& key) {
    return PlayerPrefsx::ParseInts(GetStringArray(key), key);
}

/// Whether the two lists share a key.
inline bool ContainsKeys(const std::vector<std::string>& keys, const std::vector<std::string>& changedKeys) {
    // Compares every pair until one matches, which suits short lists; if either list is empty the
    // answer is false.
    return std::ranges::find_first_of(changedKeys, keys) != changedKeys.end();
}

}  // namespace velo::CloudPrefs
