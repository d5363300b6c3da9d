#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/TextStyle.h"

namespace velo {

struct PlacedGlyph {
    const Glyph* glyph;
    Vec2 pen;
    float size;
    std::optional<Color> color;  ///< From markup.
};

/// A text broken into lines and placed. It needs only the font's measures, no pictures.
struct TextLayout {
    const Font* font = nullptr;
    std::vector<PlacedGlyph> glyphs;  ///< Blanks are left out.
    Rect extent;                      ///< Around all lines.
    int lineCount = 0;
    float scale = 1;  ///< Below 1 when it shrank to fit.
};

/// Aligns the text in `box`. A side of no length sets no limit: the text is then aligned on the box's position.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box);

}  // namespace velo
