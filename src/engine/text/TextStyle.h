#pragma once

#include "engine/math/Anchor.h"
#include "engine/math/Color.h"

namespace velo {

class Font;

/// How a text is set, apart from its colour. content/style/Palette.h has the game's own.
struct TextStyle {
    const Font* font = nullptr;  ///< Null for the font "body".
    float size = 32;             ///< The em, in the owner's units. Capitals are 0.71 of it, a line 1.17.
    Vec2 align = anchor::kCenter;
    bool wrap = false;        ///< Break lines at the box's width.
    float shrinkTo = 1;       ///< The fraction of its size down to which a text shrinks to stay inside its box.
    float lineSpacing = 1;    ///< A factor.
    float letterSpacing = 0;  ///< In ems.
    float outline = 0;        ///< Its width in ems, up to 0.12.
    Color outlineColor = kBlack;
    Vec2 shadow;  ///< Its offset in ems; none at zero.
    Color shadowColor = kBlack.WithAlpha(0.5f);

    bool operator==(const TextStyle&) const = default;
};

}  // namespace velo
