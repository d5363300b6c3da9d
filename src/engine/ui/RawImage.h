#pragma once

#include "engine/ui/Graphic.h"

namespace velo {

/// Any texture, such as a camera's picture, stretched over a rectangle.
class RawImage : public Graphic {
public:
    TexturePtr texture;

    /// The part of the texture that is shown, in 0..1.
    void SetUvRect(const Rect& uv) {
        uv_ = uv;
        MarkChanged();
    }

    TexturePtr Picture() const override { return texture; }

private:
    void Build(std::vector<GraphicVertex>& quads, const Rect& area) override { AddQuad(quads, area, uv_); }

    Rect uv_{{0, 0}, {1, 1}};
};

}  // namespace velo
