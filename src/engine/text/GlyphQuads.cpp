/*
 * Turns a laid-out text into textured rectangles. Each layer goes over the same placed glyphs and
 * asks the atlas where they are, which paints those not yet there.
 */
#include "engine/text/GlyphQuads.h"

#include "engine/text/GlyphAtlas.h"

namespace velo {
namespace {

// With the fringe this makes 0.18 em, inside the atlas's reach of 0.1875, so a quad stays within
// its glyph's own picture.
constexpr float kWidestOutline = 0.12f;
/// Ems around a letter's shape in which its edge may fade out.
constexpr float kFringe = 0.06f;

/// Every glyph, grown by `growth` ems and shifted by `shift` ems.
void AddLayer(std::vector<GlyphQuad>& quads, const TextLayout& layout, float growth, Vec2 shift,
              std::optional<Color> color) {
    const float margin = growth + kFringe;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const std::optional<Vec2> origin = GlyphAtlas::Shared().OriginOf(*layout.font, *placed.glyph);
        if (!origin) continue;
        const Rect ems{placed.glyph->ink.position - margin, placed.glyph->ink.size + 2 * margin};
        // The shift moves the area but not the texture coordinates. Texels go from 0 to 1 over
        // twice the reach, so a growth of 0.12 em becomes 0.32.
        quads.push_back({.area = {placed.pen + (ems.position + shift) * placed.size, ems.size * placed.size},
                         .uv = {*origin + ems.position * GlyphAtlas::kUvPerEm, ems.size * GlyphAtlas::kUvPerEm},
                         .growth = 0.5f * growth / GlyphAtlas::kReach,
                         .color = color ? color : placed.color});
    }
}

}  // namespace

std::vector<GlyphQuad> GlyphQuads(const TextLayout& layout, const TextStyle& style) {
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size() * 3);
    const float outline = Clamp(style.outline, 0, kWidestOutline);
    // Grown like the outline, so the shadow has the shape of the outlined letters.
    if (style.shadow != Vec2{}) AddLayer(quads, layout, outline, style.shadow, style.shadowColor);
    if (outline > 0) AddLayer(quads, layout, outline, {}, style.outlineColor);
    AddLayer(quads, layout, 0, {}, std::nullopt);
    return quads;
}

}  // namespace velo
