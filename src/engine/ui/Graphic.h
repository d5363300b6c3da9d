#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/CanvasElement.h"

namespace velo {

class Material;

/// A corner of a quad, in its graphic's own space.
struct GraphicVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    float growth = 0;    ///< Of a glyph; see `GlyphQuad`.
    bool tinted = true;  ///< False: it takes only the alpha of the graphic's colour.
};

/// Whatever is drawn on a canvas; one to an object. Disabled, it is neither drawn nor hit.
class Graphic : public CanvasElement {
public:
    Color color;
    /// Whether its rectangle stops the pointer, transparent or not, and hands it to the nearest control at or above it.
    bool takesPointer = false;
    /// A dim, a fade or a ground behind a whole screen: it is drawn from the bottom of the window to its top, whatever
    /// the window's shape and its own rectangle's height, where the canvas may be a band across the window's middle.
    /// Across, it keeps to its rectangle, which may slide.
    bool backdrop = false;

    /// Four corners for each quad, made anew only after a change.
    const std::vector<GraphicVertex>& Quads();
    /// Null for plain colour, or for the material's own.
    virtual TexturePtr Picture() const = 0;
    /// Null for an ordinary picture.
    virtual const Material* SpecialMaterial() const { return nullptr; }

protected:
    Graphic() { Join(Family::Graphic); }

    void MarkChanged() { changed_ = true; }
    static void AddQuad(std::vector<GraphicVertex>& quads, const Rect& area, const Rect& uv);

private:
    virtual void Build(std::vector<GraphicVertex>& quads, const Rect& area) = 0;

    std::vector<GraphicVertex> quads_;
    Rect builtFor_;
    bool changed_ = true;
};

/// A graphic as it stands on the screen at this moment.
struct PlacedGraphic {
    Graphic* graphic;
    CanvasState state;
};

}  // namespace velo
