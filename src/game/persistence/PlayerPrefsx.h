#pragma once

#include <string>
#include <vector>

/// Preferences that are checked, unless they say "Simple": each has a companion entry with a digest of its key and
/// value, and reads as the default once it was changed outside the game.
namespace velo::PlayerPrefsx {

bool HasKey(const std::string& key);
/// With its companion.
void DeleteKey(const std::string& key);

void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int defaultValue = 0);
void SetString(const std::string& key, const std::string& value);
std::string GetString(const std::string& key, const std::string& defaultValue = {});

// Arrays are stored joined by "|", so an empty one reads back as one empty text.
void SetStringArray(const std::string& key, const std::vector<std::string>& values);
std::vector<std::string> GetStringArray(const std::string& key);
void SetIntArray(const std::string& key, const std::vector<int>& values);
/// Parts that are no numbers are logged and left out.
std::vector<int> GetIntArray(const std::string& key);

void SetIntSimple(const std::string& key, int value);
int GetIntSimple(const std::string& key, int defaultValue);
void SetFloatSimple(const std::string& key, float value);
float GetFloatSimple(const std::string& key, float defaultValue);
void SetStringSimple(const std::string& key, const std::string& value);
std::string GetStringSimple(const std::string& key, const std::string& defaultValue);

// The stored form of integer arrays, which `CloudPrefs` shares.
std::string JoinInts(const std::vector<int>& values);
std::vector<int> ParseInts(const std::vector<std::string>& parts, const std::string& key);

}  // namespace velo::PlayerPrefsx
