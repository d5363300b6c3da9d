#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace velo {

/// A picture for the canvas. Its pixels are read when it is first drawn.
class Sprite {
public:
    /// The margins that keep their shape when the sprite is stretched, in canvas units.
    struct Border {
        Vec2 min;  ///< Left and bottom.
        Vec2 max;  ///< Right and top.
    };

    explicit Sprite(TexturePtr texture, float pixelsPerUnit = 1, Border border = {})
        : texture_(std::move(texture)), size_(texture_->Size() / pixelsPerUnit), border_(border) {}

    /// The size at which it was drawn, in canvas units.
    Vec2 Size() const { return size_; }
    const Border& Slices() const { return border_; }
    const TexturePtr& Picture() const { return texture_; }

private:
    TexturePtr texture_;
    Vec2 size_;
    Border border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

struct SpriteSlice {
    Rect area, uv;
};

/// The pieces, nine at most, that stretch a sprite over an area; one for no sprite. Where the area is too small for
/// the border, the border shrinks in proportion. A sprite with side borders only is a strip, whose ends grow with its
/// height and so keep their shape.
std::vector<SpriteSlice> SliceSprite(const Sprite* sprite, const Rect& area);

/// Enters every picture baked from assets/images/ among the resources, as a `Sprite` and as a `Texture`:
/// assets/images/icons/key.svg becomes "icons/key". cmake/BakeImages.cmake tells how an SVG states its border.
void RegisterSprites();

/// A wrong name is a defect, and throws.
SpritePtr RequireSprite(std::string_view name);

}  // namespace velo
