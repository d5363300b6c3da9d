#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Shapes.h"

namespace velo {

/// One character of a font. Lengths are in ems, from the pen on the baseline.
struct Glyph {
    unsigned index = 0;
    float advance = 0;
    Rect ink;  ///< Of no size for a blank.
};

/// A straight piece of a glyph's outline, in ems.
struct OutlineEdge {
    Vec2 from, to;
};

/// A typeface: its measures and outlines. `GlyphAtlas` makes the pictures, and only of what is drawn.
class Font {
public:
    /// From the bytes of a TrueType file; throws when they are not one.
    explicit Font(std::string bytes);
    ~Font();

    /// One of the fonts that cmake/BakeFonts.cmake provides: "display" or "body". Each is read once.
    static const Font& Named(const std::string& name);

    /// The glyph of "?" for a character that the font lacks.
    const Glyph& GlyphOf(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows.
    float Kerning(const Glyph& left, const Glyph& right) const;
    float CapHeight() const { return GlyphOf(U'H').ink.size.y; }
    std::vector<OutlineEdge> Outline(const Glyph& glyph) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
    mutable std::unordered_map<unsigned, float> kerning_;
};

}  // namespace velo
