/*
 * Checks the small helpers for curves, weighted draws, number texts, name-and-number texts and
 * colours, with no scene or fixture. The curve and number-reading tests walk a table and name the
 * failing case, and the others call the helpers directly. Many inputs are malformed or out of
 * range, because a helper then still has to give a plain, known value.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "game/frame/Colorx.h"
#include "game/frame/Mathfx.h"
#include "game/frame/Randomx.h"
#include "game/frame/Stringx.h"
#include "game/frame/Utilityx.h"

namespace velo {
namespace {

TEST(Mathfx, CurvesPassThroughTheirKnownPoints) {
    using namespace Mathfx;
    // Lerp and Hermite accept a position past 1: at 1.5 Hermite weighs 1.5 * 1.5 * (3 - 2 * 1.5) =
    // 0. Berp and EaseOutCubic stop at their ends.
    const std::pair<float, float> cases[] = {
        {Berp(0, 1, -1), 0},
        {Berp(0, 1, 0.6f), 1.084f},
        {Berp(0, 1, 2), 1},
        {Hermite(0, 10, 1), 10},
        {Hermite(0, 10, 1.5f), 0},
        {Mathfx::Lerp(0, 10, 1.5f), 15},
        {Bounce(0, 1, 0.2f), 0.302f},
        {Bounce(0, 1, 1.5f / 2.75f), 0.75f},
        {Bounce(0, 1, 1), 1},
        {DragBounce(0, 1, 1 / 3.f), 1},
        {Parameter(0, 1, 0, 0.75f), 0.5f},
        {EaseOutCubic(0, 2, 1), 0.875f},
        {EaseOutCubic(0, 2, 3), 1},
        {ClampAngle(-730, -90, 90), -10},
        {ClampAngle(720, 0, 400), 360},
    };
    for (const auto& entry : cases) EXPECT_NEAR(entry.first, entry.second, 2e-3) << "case " << &entry - cases;
}

TEST(Mathfx, RepeatWrapsBothWaysAndSurvivesAnEmptyList) {
    EXPECT_EQ(Mathfx::Repeat(-1, 5), 4);
    EXPECT_EQ(Mathfx::Repeat(5, 5), 0);
    EXPECT_EQ(Mathfx::Repeat(7, 0), 0);
    EXPECT_EQ(Mathfx::Repeat(7, -3), 0);
}

TEST(Randomx, DrawsInProportionToTheWeights) {
    const int weights[] = {0, 3, 1};
    int drawn[3] = {};
    for (int draw = 0; draw < 4000; ++draw) ++drawn[Randomx::RandomWeighted(weights)];
    EXPECT_EQ(drawn[0], 0);
    // Weight 3 of 4 expects 3000 of 4000 draws. One standard deviation is about 27, so chance
    // hardly ever strays by 120.
    EXPECT_NEAR(drawn[1], 3000, 120);
    EXPECT_EQ(Randomx::RandomWeighted(std::span<const int>{}), 0);
}

TEST(Texts, DoubtfulNumbersReadAsZero) {
    // The last number is 2^32, too large for an int but exact as a float.
    const std::tuple<const char*, int, float> cases[] = {
        {" 42 ", 42, 42}, {"+7", 7, 7},  {"-7", -7, -7}, {"1,234.50", 0, 1234.5f}, {"12x", 0, 0},
        {"", 0, 0},       {"+-1", 0, 0}, {"nan", 0, 0},  {"1e99", 0, 0},           {"4294967296", 0, 4294967296.f},
    };
    for (const auto& [text, whole, real] : cases) {
        EXPECT_EQ(Utilityx::ParseInt(text), whole) << text;
        EXPECT_EQ(Utilityx::ParseFloat(text), real) << text;
    }
}

TEST(Texts, NumbersHaveOneFormat) {
    EXPECT_EQ(FormatNumber(1234.5, 2), "1,234.50");
    EXPECT_EQ(FormatNumber(-999'999.5), "-1,000,000");
    EXPECT_EQ(FormatNumber(-0.2), "0");
}

TEST(Texts, PairsComeFromTheLastMatch) {
    EXPECT_EQ(Stringx::BreakStringIntoPair("a1 Lane3 x"), (StringIntPair{"Lane", 3}));
    EXPECT_EQ(Stringx::BreakStringIntoPair("Lane99999999999"), (StringIntPair{"Lane", 0}));
    EXPECT_EQ(Stringx::BreakStringIntoPair("12"), StringIntPair{});
    // Row2Col5 uses up Col5, so Col5x7 is not a later match.
    EXPECT_EQ(Stringx::BreakStringIntoDoublePair("z9 Row2Col5x7"), (DoubleStringIntPair{"Row", "Col", 2, 5}));
    // The limit counts characters: ë takes two bytes in UTF-8.
    EXPECT_EQ(Stringx::LimitString("Zoë Z", 3), "Zoë");
}

TEST(Texts, ColoursReadUpperCaseDigitsOnly) {
    EXPECT_EQ(Colorx::Hex("FFE44B2F"), Rgb(0xFFE44B));
    EXPECT_EQ(Colorx::Hex("adadad"), kBlack);
    EXPECT_EQ(Colorx::Hex("FFF"), Rgb(0xFFF000));
}

}  // namespace
}  // namespace velo
