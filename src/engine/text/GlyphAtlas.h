#pragma once

#include <map>
#include <optional>

#include "engine/render/Material.h"
#include "engine/text/Font.h"

namespace velo {

/// The one texture of all fonts' glyphs, each added when it is first drawn. A texel holds its distance to the glyph's
/// outline: 0.5 on it, rising inwards, so one picture serves every size and every width of outline.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    static constexpr float kTexelsPerEm = 64;
    static constexpr float kUvPerEm = kTexelsPerEm / kSide;
    /// Ems from the outline at which a texel reads 0 or 1.
    static constexpr float kReach = 0.1875f;

    static GlyphAtlas& Shared();

    /// White text from this atlas.
    const MaterialPtr& TextMaterial() const { return material_; }
    /// The texture coordinates of the glyph's pen. Empty when the atlas has no room left for it.
    std::optional<Vec2> OriginOf(const Font& font, const Glyph& glyph);

private:
    GlyphAtlas();

    std::optional<Vec2> Add(const Font& font, const Glyph& glyph);

    MaterialPtr material_;
    std::map<const Glyph*, std::optional<Vec2>> origins_;
    glm::ivec2 cursor_;  ///< Glyphs stand in rows, from the bottom-left.
    int rowHeight_ = 0;
};

}  // namespace velo
