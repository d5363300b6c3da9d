#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velo {

struct StringIntPair {
    std::string str;
    int val = 0;

    bool operator==(const StringIntPair&) const = default;
};

struct DoubleStringIntPair {
    std::string str1, str2;
    int val1 = 0, val2 = 0;

    bool operator==(const DoubleStringIntPair&) const = default;
};

namespace Stringx {

/// 32 lower-case hexadecimal digits.
std::string CheckMD5(std::string_view text);
/// Counts characters, not bytes.
std::string LimitString(std::string_view text, int maxLength);
inline std::string Plural(std::string_view singular, std::string_view plural, int count) {
    return std::string(count == 1 ? singular : plural);
}
/// The parts between commas, empty ones too.
std::vector<std::string> SplitString(std::string_view text);

/// The last run of letters with digits after it, such as "Lane3". A number that is too large reads as 0.
StringIntPair BreakStringIntoPair(std::string_view text);
/// The same for two such runs together, such as "Row2Column5".
DoubleStringIntPair BreakStringIntoDoublePair(std::string_view text);

}  // namespace Stringx
}  // namespace velo
