/*
 * Checks which labelled range a currency value falls into for a given list of bounds.
 */
#include <gtest/gtest.h>

#include "game/services/GameAnalytics.h"

namespace velo {
namespace {

TEST(GameAnalyticsTest, ABoundBeginsItsBucket) {
    const std::vector<int> bounds{100, 500, 1000};
    // A bound belongs to the range it opens: 99 gives "0-100" and 100 gives "100-500". Negative
    // values join the first range, and the last one has no upper end.
    for (const auto& [value, bucket] : {std::pair{0, "0-100"},
                                        {99, "0-100"},
                                        {100, "100-500"},
                                        {999, "500-1000"},
                                        {1000, "1000+"},
                                        {-5, "0-100"},
                                        {1 << 30, "1000+"}}) {
        EXPECT_EQ(GameAnalytics::GetCurrencyBucket(value, bounds), bucket) << value;
    }
}

}  // namespace
}  // namespace velo
