/*
 * Keeps each named moment both in a dictionary and in the preferences, split into year, month,
 * day, hour, minute and second. Stamping and clearing change both places, while a query goes to
 * the preferences only when the dictionary has no entry, and then fills it.
 */
#include "game/persistence/TimestampManager.h"

#include "game/persistence/PlayerPrefsx.h"
#include "platform/system/Clock.h"

namespace velo {
namespace {

/// A stamp is six checked preferences: each of these prefixes with the stamp's name after it.
constexpr std::pair<const char*, int DateTime::Parts::*> kStoredParts[] = {
    {"LastYear", &DateTime::Parts::year},     {"LastMonth", &DateTime::Parts::month},
    {"LastDay", &DateTime::Parts::day},       {"LastHour", &DateTime::Parts::hour},
    {"LastMinute", &DateTime::Parts::minute}, {"LastSecond", &DateTime::Parts::second},
};

}  // namespace

void TimestampManager::StampTime(const std::string& name) { StampTime(name, Clock::LocalNow()); }

void TimestampManager::StampTime(const std::string& name, DateTime localTime) {
    const DateTime::Parts stamp = stampDict_[name] = localTime.ToParts();
    // The stamp "TouchControlsShow" has its year under "LastYearTouchControlsShow", and so on for
    // the other parts.
    for (const auto& [prefix, part] : kStoredParts) PlayerPrefsx::SetInt(prefix + name, stamp.*part);
}

void TimestampManager::ClearStamp(const std::string& name) {
    stampDict_.erase(name);
    // The stored parts must go as well, or the next query would bring the stamp back from them.
    for (const auto& [prefix, part] : kStoredParts) PlayerPrefsx::DeleteKey(prefix + name);
}

int TimestampManager::SecondsSinceStamp(const std::string& name) {
    const std::optional<DateTime> stamp = DateTimeForTimeStamp(name);
    return stamp ? RoundToInt(Clock::LocalNow().SecondsSince(*stamp)) : -1;
}

std::optional<DateTime> TimestampManager::DateTimeForTimeStamp(const std::string& name) {
    if (!stampDict_.contains(name)) {
        // The year's key stands for the whole stamp: without it there is none.
        if (!PlayerPrefsx::HasKey("LastYear" + name)) return std::nullopt;
        // The entry starts as the current time, so that each part has a fallback to pass to its
        // read.
        DateTime::Parts& stamp = stampDict_[name] = Clock::LocalNow().ToParts();
        for (const auto& [prefix, part] : kStoredParts) stamp.*part = PlayerPrefsx::GetInt(prefix + name, stamp.*part);
    }
    return DateTime::FromParts(stampDict_[name]);
}

}  // namespace velo
