#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velo {

/// A date and a time of day in the years 1 to 9999, without a time zone. It starts as the earliest.
class DateTime {
public:
    struct Parts {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    DateTime() = default;

    /// Empty when the parts form no date.
    static std::optional<DateTime> FromParts(const Parts& parts);
    static DateTime FromUnixSeconds(double seconds);

    /// Reads what `ToString` writes, and besides: a "T" before the time and a "Z" after it, month/day/year, "AM" and
    /// "PM", fractions of a second (dropped), no seconds, and no time.
    static std::optional<DateTime> Parse(std::string_view text);

    /// The one written form: "2027-01-04 12:00:00".
    std::string ToString() const;
    Parts ToParts() const;
    double UnixSeconds() const { return static_cast<double>(milliseconds_) / 1000; }

    /// Midnight at the start of this day.
    DateTime Date() const;
    /// Stops at the ends of the calendar.
    DateTime AddSeconds(double seconds) const { return FromUnixSeconds(UnixSeconds() + seconds); }
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(milliseconds_ - earlier.milliseconds_) / 1000;
    }

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr int64_t kEarliest = -62'135'596'800'000, kLatest = 253'402'300'799'999;

    int64_t milliseconds_ = kEarliest;  ///< Since the start of 1970.
};

}  // namespace velo
