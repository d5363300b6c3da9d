/*
 * Checks which texts `DateTime` accepts, the single form it writes, and that its arithmetic is
 * clamped to the calendar.
 */
#include <gtest/gtest.h>

#include "platform/system/DateTime.h"

namespace velo {
namespace {

TEST(DateTime, ReadsLenientlyAndWritesOneForm) {
    // Slashed dates put the month first, 12:30 AM becomes 00:30, fractions of a second are
    // dropped, and February 29 passes in 2028 but not in 2027.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-01-04 12:30:05", "2027-01-04 12:30:05"},
        {" 2027-01-04T12:30:05.250Z ", "2027-01-04 12:30:05"},
        {"1/4/2027 12:30:05 AM", "2027-01-04 00:30:05"},
        {"12/31/2027 1:05 PM", "2027-12-31 13:05:00"},
        {"2028-02-29", "2028-02-29 00:00:00"},
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00"},
        {"2027-02-29", "none"},
        {"2027-01-04 24:00", "none"},
        {"2027-01-04 soon", "none"},
        {"99999999999-01-01", "none"},
        {"", "none"},
    };
    for (const auto& [text, written] : cases) {
        const auto parsed = DateTime::Parse(text);
        EXPECT_EQ(parsed ? parsed->ToString() : "none", written) << text;
    }
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
    const DateTime noon = *DateTime::Parse("2027-01-04 12:00:00");
    EXPECT_EQ(noon.SecondsSince(noon.Date()), 12 * 3600);
    // Far beyond the range, the result is the last second of year 9999, or downwards a default
    // `DateTime`.
    EXPECT_EQ(noon.AddSeconds(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(noon.AddSeconds(-1e30), DateTime());
}

}  // namespace
}  // namespace velo
