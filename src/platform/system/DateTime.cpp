/*
 * Converts between calendar parts, text and a count of milliseconds since 1970, which is the only
 * thing a `DateTime` stores. Parsing runs a scanner over the text to fill in the parts, and
 * `FromParts` then checks them and does the arithmetic. Results in seconds pass through
 * `FromUnixSeconds`, which keeps them within the calendar.
 */
#include "platform/system/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace velo {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::milliseconds>;

/// Takes pieces off the front of a text.
struct Scanner {
    std::string_view rest;

    // Leaves the text untouched when it does not match, so a caller can go on to try another
    // piece.
    bool Take(std::string_view piece) {
        if (!rest.starts_with(piece)) return false;
        rest.remove_prefix(piece.size());
        return true;
    }
    // Accepts a minus sign, as `from_chars` does; the ranges are left to `FromParts`.
    bool Number(int& value) {
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        return error == std::errc{};
    }
    void Skip(std::string_view characters) {
        // When nothing but these characters is left, the search gives `npos`, and the minimum cuts
        // that to the whole rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
    }
};

bool ScanDate(Scanner& in, DateTime::Parts& parts) {
    int first = 0;
    if (!in.Number(first)) return false;
    // The separator after the first number tells the two orders apart: "2027-01-04" starts with
    // the year, "1/4/2027" with the month.
    if (in.Take("-")) {
        parts.year = first;
        return in.Number(parts.month) && in.Take("-") && in.Number(parts.day);
    }
    parts.month = first;
    return in.Take("/") && in.Number(parts.day) && in.Take("/") && in.Number(parts.year);
}

bool ScanTime(Scanner& in, DateTime::Parts& parts) {
    if (!in.Number(parts.hour) || !in.Take(":") || !in.Number(parts.minute)) return false;
    if (in.Take(":") && !in.Number(parts.second)) return false;
    if (in.Take(".")) in.Skip("0123456789");
    in.Skip(" ");
    const bool afternoon = in.Take("PM");
    if (afternoon || in.Take("AM")) {
        if (parts.hour < 1 || parts.hour > 12) return false;
        // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12 and
        // 3 PM is 15.
        parts.hour = parts.hour % 12 + (afternoon ? 12 : 0);
    }
    in.Take("Z");
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(const Parts& p) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(p.year, 1, 9999) || !within(p.month, 1, 12) || !within(p.day, 1, 31) || !within(p.hour, 0, 23) ||
        !within(p.minute, 0, 59) || !within(p.second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(p.year) / p.month / p.day;
    // The ranges above let February 30 through; only the calendar check knows the length of each
    // month.
    if (!date.ok()) return std::nullopt;
    const double days = static_cast<double>(chrono::sys_days(date).time_since_epoch().count());
    return FromUnixSeconds(days * 86400 + p.hour * 3600 + p.minute * 60 + p.second);
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    DateTime result;
    // Not a number leaves the earliest moment. Clamping comes before rounding, because an infinite
    // or huge value would not fit the integer.
    if (!std::isnan(seconds))
        result.milliseconds_ = std::llround(std::clamp<double>(seconds * 1000, kEarliest, kLatest));
    return result;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    Parts parts;
    in.Skip(" ");
    if (!ScanDate(in, parts)) return std::nullopt;
    in.Skip(" T");
    // A date alone keeps the zeros that the parts start with, which is midnight.
    if (!in.rest.empty() && !ScanTime(in, parts)) return std::nullopt;
    in.Skip(" ");
    return in.rest.empty() ? FromParts(parts) : std::nullopt;
}

DateTime::Parts DateTime::ToParts() const {
    const Moment moment{chrono::milliseconds(milliseconds_)};
    // Rounds down rather than toward zero, so that times before 1970 fall on the right day: one
    // millisecond before 1970 is 1969-12-31 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const auto seconds = static_cast<int>(chrono::floor<chrono::seconds>(moment - midnight).count());
    // For example, 45296 seconds after midnight are 12:34:56.
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

// The padding gives every part a fixed width, so these texts sort in the order of time.
std::string DateTime::ToString() const {
    const Parts p = ToParts();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", p.year, p.month, p.day, p.hour, p.minute, p.second);
}

DateTime DateTime::Date() const { return FromUnixSeconds(std::floor(UnixSeconds() / 86400) * 86400); }

}  // namespace velo
