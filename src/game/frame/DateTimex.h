#pragma once

#include "platform/system/Clock.h"

namespace velo::DateTimex {

inline DateTime GetCurrentTimeUTC() { return Clock::UtcNow(); }
inline DateTime GetCurrentDayLocalTime() { return Clock::LocalNow().Date(); }
inline bool CanParse(std::string_view text) { return DateTime::Parse(text).has_value(); }
/// The time as written, or the present when the text is no date.
inline DateTime ParseDateStringUTC(std::string_view text) { return DateTime::Parse(text).value_or(Clock::UtcNow()); }

}  // namespace velo::DateTimex
