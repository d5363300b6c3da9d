/*
 * Fills the shared glyph atlas with two fonts and then samples one early glyph to see that its
 * distance field is unharmed.
 */
#include <gtest/gtest.h>

#include "engine/text/GlyphAtlas.h"

namespace velo {
namespace {

// Turns an offset in ems from the glyph's origin into a texel and reads the alpha there.
float FieldAt(Vec2 origin, Vec2 ems) {
    const glm::ivec2 texel = (origin + ems * GlyphAtlas::kUvPerEm) * static_cast<float>(GlyphAtlas::kSide);
    return GlyphAtlas::Shared().TextMaterial()->MainTexture()->Pixels().At(texel.x, texel.y).a;
}

TEST(GlyphAtlas, KeepsAGlyphIntactWhileBothFontsAddAllOfLatin1) {
    const Font& body = Font::Named("body");
    const Glyph& letter = body.GlyphOf(U'O');
    // Taken before the atlas fills up; the samples below rely on this place still being right
    // afterwards.
    const Vec2 origin = GlyphAtlas::Shared().OriginOf(body, letter).value();
    for (const Font* font : {&body, &Font::Named("display")}) {
        for (char32_t code = U'!'; code <= 0xFF; ++code) {
            EXPECT_TRUE(GlyphAtlas::Shared().OriginOf(*font, font->GlyphOf(code)));
        }
    }

    const Vec2 rim{letter.ink.Min().x, letter.ink.Center().y};
    EXPECT_NEAR(FieldAt(origin, rim), 0.5f, 0.03f);
    // The field is 0.5 on the outline and falls by 0.25 over half the reach. It rises inside the
    // stroke and drops again in the hole of the O.
    EXPECT_NEAR(FieldAt(origin, rim - Vec2{GlyphAtlas::kReach / 2, 0}), 0.25f, 0.03f);
    EXPECT_GT(FieldAt(origin, rim + Vec2{0.06f, 0}), 0.6f);
    EXPECT_LT(FieldAt(origin, letter.ink.Center()), 0.4f);
}

}  // namespace
}  // namespace velo
