/*
 * Helpers for names, numbers, paths and launch checks. Both number readers share one template that
 * takes the whole trimmed text or gives 0. The launch checks only read preferences, and
 * MarkLaunched writes the two values that they compare.
 */
#include "game/frame/Utilityx.h"

#include <charconv>

#include "engine/core/Strings.h"
#include "platform/system/Clock.h"
#include "platform/system/Preferences.h"

namespace velo::Utilityx {
namespace {

constexpr std::string_view kFirstLaunchKey = "FirstLaunch";
constexpr std::string_view kLastLaunchDateKey = "LastLaunchDate";

template <class Number>
Number Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is cut off first. "+-5" keeps its plus and
    // therefore reads as 0, not as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12abc" stops before the end of the text and gives 0. The isfinite test turns away "inf" and
    // "nan", which from_chars accepts for floats.
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

/// A plain sum, which stored preferences rely on: 2 January and 1 February count as one day.
int TodayNumber() {
    const DateTime::Parts today = Clock::LocalNow().ToParts();
    return today.year + today.month + today.day;
}

}  // namespace

std::string RemoveClone(std::string_view name) {
    constexpr std::string_view kSuffix = "(Clone)";
    if (Contains(name, kSuffix)) name.remove_suffix(kSuffix.size());
    return std::string(name);
}

int ParseInt(std::string_view text) { return Parse<int>(text); }

// Commas are dropped wherever they stand: "1,234.5" reads as 1234.5, and "1,5" as 15.
float ParseFloat(std::string_view text) { return Parse<float>(Replace(text, ",", "")); }

std::string ArrayToString(const std::vector<std::string>& texts) { return Join(texts, ", "); }

std::string AndroidFilePathCorrector(std::string_view path) {
    const std::string address = Replace(path, "http://localhost", "file://");
    return Contains(address, "file://") ? address : "file://" + address;
}

bool FirstLaunch() { return Preferences::Current().GetInt(kFirstLaunchKey) == 0; }

bool FirstLaunchOfTheDay() { return Preferences::Current().GetInt(kLastLaunchDateKey) != TodayNumber(); }

void MarkLaunched() {
    Preferences::Current().SetInt(kFirstLaunchKey, 1);
    Preferences::Current().SetInt(kLastLaunchDateKey, TodayNumber());
}

}  // namespace velo::Utilityx
