/*
 * Serves the machine's time until a time is set, and from then on the set one, which stands still
 * between calls to `Advance`.
 */
#include "platform/system/Clock.h"

#include <chrono>
#include <ctime>

namespace velo::Clock {
namespace {

std::optional<double> setSeconds;

}  // namespace

DateTime UtcNow() {
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(setSeconds.value_or(sinceEpoch.count()));
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    const auto seconds = static_cast<std::time_t>(utc.UnixSeconds());
    std::tm local{};
    // A set clock skips the machine's time zone. Otherwise the offset is in seconds east of UTC:
    // with 3600, 12:00 becomes 13:00.
    if (setSeconds || !localtime_r(&seconds, &local)) return utc;
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Set(std::optional<DateTime> utc) { setSeconds = utc ? std::optional(utc->UnixSeconds()) : std::nullopt; }

void Advance(double seconds) {
    if (setSeconds) *setSeconds += seconds;
}

}  // namespace velo::Clock
