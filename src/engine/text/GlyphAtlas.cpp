/*
 * Paints glyphs into one shared texture as fields of distances to their outlines. OriginOf looks a
 * glyph up; at the first request Add takes its outline from the font, paints it and places it in
 * the current row. Entries are not removed and go by the glyph's address, so callers must pass the
 * Glyph that the font keeps, not a copy.
 */
#include "engine/text/GlyphAtlas.h"

#include "platform/system/Log.h"

namespace velo {
namespace {

/// In ems, positive inside the outline, and no further than the atlas's reach.
float SignedDistance(Vec2 point, const std::vector<OutlineEdge>& edges) {
    float nearestSquared = GlyphAtlas::kReach * GlyphAtlas::kReach;
    int winding = 0;
    for (const auto& [from, to] : edges) {
        const Vec2 along = to - from, offset = point - from;
        const Vec2 gap = offset - along * Clamp01(glm::dot(offset, along) / glm::dot(along, along));
        nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
        const bool upwards = to.y > point.y;
        // Counts the edges that a ray to the right crosses. Testing both ends with > makes a
        // corner shared by two edges count once.
        if (upwards != (from.y > point.y) && upwards == (along.x * offset.y > along.y * offset.x)) {
            winding += upwards ? 1 : -1;
        }
    }
    return winding != 0 ? std::sqrt(nearestSquared) : -std::sqrt(nearestSquared);
}

/// `corner` is the picture's bottom-left, in texels from the pen.
Image PaintDistances(const std::vector<OutlineEdge>& edges, Vec2 corner, glm::ivec2 size) {
    Image picture(size.x, size.y, 1);
    std::vector<OutlineEdge> near;
    for (int y = 0; y < size.y; ++y) {
        const float height = (corner.y + static_cast<float>(y) + 0.5f) / GlyphAtlas::kTexelsPerEm;
        near.clear();
        // Edges further than the reach from this row can neither lower the capped distance nor
        // cross the row's ray.
        std::ranges::copy_if(edges, std::back_inserter(near), [height](const OutlineEdge& edge) {
            const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
            return low - GlyphAtlas::kReach < height && height < high + GlyphAtlas::kReach;
        });
        for (int x = 0; x < size.x; ++x) {
            // After the cast cuts off the fraction, the outline reads 128, the full reach outside
            // 0, and the full reach inside 255, from 255.5.
            const Vec2 point{(corner.x + static_cast<float>(x) + 0.5f) / GlyphAtlas::kTexelsPerEm, height};
            *picture.Pixel(x, y) =
                static_cast<uint8_t>(128 + 127.5f * SignedDistance(point, near) / GlyphAtlas::kReach);
        }
    }
    return picture;
}

}  // namespace

GlyphAtlas::GlyphAtlas()
    : material_(MakeMaterial("Text", kWhite, Texture::FromImage(Image(kSide, kSide, 1), {.mipmaps = false}))) {}

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

std::optional<Vec2> GlyphAtlas::OriginOf(const Font& font, const Glyph& glyph) {
    const auto [entry, isNew] = origins_.try_emplace(&glyph);
    // An empty result is kept too, so a glyph without room is not tried or warned about again.
    if (isNew) entry->second = Add(font, glyph);
    return entry->second;
}

std::optional<Vec2> GlyphAtlas::Add(const Font& font, const Glyph& glyph) {
    // The reach adds 12 texels on each side. Ink from 0.05 to 0.55 em then spans texels -9 to 48,
    // a picture 57 wide.
    const Vec2 corner = glm::floor((glyph.ink.Min() - kReach) * kTexelsPerEm);
    const glm::ivec2 size = glm::ceil((glyph.ink.Max() + kReach) * kTexelsPerEm) - corner;
    if (cursor_.x + size.x > kSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (cursor_.y + size.y > kSide) {
        Log::Warning("The glyph atlas is full");
        return std::nullopt;
    }

    material_->MainTexture()->Write(cursor_.x, cursor_.y, PaintDistances(font.Outline(glyph), corner, size));
    const Vec2 origin = (Vec2(cursor_) - corner) / static_cast<float>(kSide);
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return origin;
}

}  // namespace velo
