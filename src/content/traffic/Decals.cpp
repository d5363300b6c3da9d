/*
 * Cuts pictures out of one texture sheet of 8 by 8 cells. Texture coordinates pick the cells, and
 * slot 1 leaves it to the renderer to supply DecalMaterial.
 */
#include "content/traffic/Decals.h"

#include "content/kit/Solids.h"

namespace velo {

Shape Sticker(Decal picture, float width, float height) {
    constexpr float kCells = 8;
    constexpr float kMargin = 0.04f;  // Keeps a neighbour's colour from bleeding in.
    const Vec2 cells{picture.columns, picture.rows};
    const Vec2 size{width, height > 0 ? height : width * cells.y / cells.x};
    // Rows count from the top while v grows upwards: kTaxi, at row 4 and 2 by 1 cells, has its
    // middle at (1, 3.5).
    const Vec2 middle{picture.column + cells.x / 2, kCells - picture.row - cells.y / 2};
    const auto onSheet = [&](Vec3 point) { return (middle + Vec2{point} / size * (cells - 2 * kMargin)) / kCells; };
    return Panel(size).MapTexture(onSheet).Slot(1);
}

const MaterialPtr& DecalMaterial() {
    static const MaterialPtr material = [] {
        MaterialPtr sheet = MakeMaterial("Cutout", kWhite, Texture::FromAsset("images/traffic/decals.png"));
        sheet->state.decal = true;
        return sheet;
    }();
    return material;
}

}  // namespace velo
