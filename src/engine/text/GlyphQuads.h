#pragma once

#include "engine/text/TextLayout.h"

namespace velo {

/// A piece of the glyph atlas.
struct GlyphQuad {
    Rect area;
    Rect uv;
    float growth;                ///< How far the edge is moved outwards, in the units of the distance field.
    std::optional<Color> color;  ///< Empty for the text's own.
};

/// What draws a text, back to front: all shadows, all outlines, all letters.
std::vector<GlyphQuad> GlyphQuads(const TextLayout& layout, const TextStyle& style);

}  // namespace velo
