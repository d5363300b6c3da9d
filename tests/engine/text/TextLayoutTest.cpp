/*
 * Covers the path from marked-up text to laid-out lines: tags are parsed into characters with
 * optional size and colour, fonts supply glyphs and kerning, and the layout wraps, aligns and
 * shrinks the result. Expected widths are measured with the layout itself, so the tests do not
 * depend on the metrics of a font.
 */
#include <gtest/gtest.h>

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace velo {
namespace {

float WidthOf(std::string_view text, float size = 32) { return LayOutText(text, {.size = size}, {}).extent.size.x; }

TEST(Markup, OnlyKnownTagsAreStripped) {
    // A stray closing tag of a known kind is removed, but a tag whose value cannot be read stays
    // in the text as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"Get <color=orange><size=48>25</size></color> calls", "Get 25 calls"},
        {"<color=#FF5A1F80>∞", "∞"},
        {"</size></color>unopened", "unopened"},
        {"a < b > c <3", "a < b > c <3"},
        {"<size=big><color=#12><color=>", "<size=big><color=#12><color=>"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(StripMarkup(markup), plain);
}

TEST(Markup, TagsNestAndBrokenUtf8IsHarmless) {
    // Size and colour close independently: </size> brings b back to 60 while it stays white. The
    // cut-off sequence E2 88 counts as one bad character and FF as another. The z also ends the
    // hex escape, which a letter from a to f would lengthen.
    const auto text = ParseMarkup("<size=60>a<size=20><color=white>∞</size>b</color></size>\xE2\x88z\xFF");
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[1].code, U'∞');
    EXPECT_EQ(text[1].size, 20);
    EXPECT_EQ(text[2].size, 60);
    EXPECT_EQ(text[2].color, kWhite);
    EXPECT_FALSE(text[3].size || text[3].color);
    EXPECT_EQ((std::u32string{text[3].code, text[4].code, text[5].code}), U"?z?");
}

TEST(Font, BothFacesKernAndHaveInfinityAndEvenFigures) {
    for (const char* name : {"display", "body"}) {
        const Font& font = Font::Named(name);
        EXPECT_LT(font.Kerning(font.GlyphOf(U'A'), font.GlyphOf(U'V')), -0.01f) << name;
        EXPECT_NE(font.GlyphOf(U'∞').index, font.GlyphOf(U'?').index) << name;
        // A character the font lacks gets the glyph of the question mark.
        EXPECT_EQ(font.GlyphOf(U'漢').index, font.GlyphOf(U'?').index) << name;
        EXPECT_EQ(font.GlyphOf(U'1').advance, font.GlyphOf(U'8').advance) << name;
    }
}

TEST(TextLayout, WrapsAtBlanksAndInsideAWordOnlyIfItMust) {
    // The spare unit keeps rounding from wrapping a text that just fits.
    const float width = WidthOf("close calls") + 1;
    // Empty text still has one line, and trailing blanks neither wrap nor count towards the width.
    const std::pair<const char*, int> cases[] = {
        {"", 1},           {"close calls", 1},     {"close calls   ", 1},  {"close calls close calls", 2},
        {"close\n\nx", 3}, {"close calls \nx", 2}, {"closecallsclose", 2},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOutText(text, {.wrap = true}, {{}, {width, 0}});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_LE(layout.extent.size.x, width) << text;
    }
    // Even when no letter fits, each line takes one, so the layout comes to an end.
    EXPECT_EQ(LayOutText("abc", {.wrap = true}, {{}, {1, 0}}).lineCount, 3);
}

TEST(TextLayout, AlignsInItsBoxAndShrinksNoMoreThanItMust) {
    const Rect box{{10, 20}, {200, 100}};
    EXPECT_FLOAT_EQ(LayOutText("Go", {.align = anchor::kTopRight}, box).extent.Max().x, 210);
    EXPECT_FLOAT_EQ(LayOutText("Go", {.align = anchor::kTopRight}, box).extent.Max().y, 120);
    EXPECT_FLOAT_EQ(WidthOf("<size=64>Go</size>"), WidthOf("Go", 64));

    EXPECT_EQ(LayOutText("Go", {.shrinkTo = 0.3f}, box).scale, 1);
    // The text shrinks until it just fills the box's 200. With a lower bound of 0.9, below, it
    // stops there instead.
    EXPECT_NEAR(LayOutText("Estimated Medical Expenses", {.shrinkTo = 0.3f}, box).extent.size.x, 199, 1);
    EXPECT_EQ(LayOutText("Estimated Medical Expenses", {.shrinkTo = 0.9f}, box).scale, 0.9f);
    // A single long word is shrunk to fit before it is broken.
    EXPECT_EQ(LayOutText("Congratulations!!!!", {.wrap = true, .shrinkTo = 0.3f}, box).lineCount, 1);
}

}  // namespace
}  // namespace velo
