#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velo {

// Letter case is ASCII only, and no result depends on the machine's locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
/// `Contains`, with "A" to "Z" matching "a" to "z".
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Empty parts are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

/// With thousands separators, halves rounded away from zero: "1,235", or "1,234.50" with two decimals.
std::string FormatNumber(double value, int decimals = 0);

}  // namespace velo
