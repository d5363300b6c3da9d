/*
 * Provides text helpers that work byte by byte and change case for ASCII letters alone, so the
 * bytes of other UTF-8 characters pass through untouched.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace velo {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    const auto same = [](char x, char y) { return Lower(x) == Lower(y); };
    // For an empty text the search returns its end even when the part is empty too, hence the
    // extra test.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end() || part.empty();
}

// The result is a view into the given text and is valid only as long as that text is.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Searching goes on behind each match, so inserted text is never searched again: "aaa" with "aa"
// replaced by "b" gives "ba". An empty `from` leaves the text as it is, where it would otherwise
// match forever.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        parts.emplace_back(text.substr(0, at));
    }
    // What follows the last separator, even if empty: "a," gives "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string FormatNumber(double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    const double unit = std::pow(10.0, decimals);
    // Rounding comes before the sign is chosen, so that -0.4 without decimals gives "0" and not
    // "-0".
    const double rounded = std::round(value * unit) / unit;
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    // Commas go in from the right, which leaves the positions further left valid: "1234567"
    // becomes "1234,567" and then "1,234,567". Without a point, the digits end with the text.
    for (size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) text.insert(end - 3, 1, ',');
    return fmt::format("{}{}", rounded < 0 ? "-" : "", text);
}

}  // namespace velo
