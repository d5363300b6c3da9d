/*
 * Builds sprites and text out of mesh renderers instead of canvas images. A quad's sprite is
 * sliced in canvas units, and the slices are scaled back to the parent's units as one mesh.
 */
#include "content/style/Flat3D.h"

#include "engine/ui/Sprite.h"

namespace velo::style {
namespace {

MeshPtr SlicedMesh(const Sprite* sprite, Vec2 size) {
    // Sprite borders thus come out as thick as on the canvas: a quad 1 unit high is sliced as 360
    // canvas units.
    const Vec2 inCanvasUnits = size / kFlatUnit;
    auto mesh = std::make_shared<Mesh>();
    std::vector<uint32_t>& indices = mesh->submeshes.emplace_back();
    for (const SpriteSlice& slice : SliceSprite(sprite, {-inCanvasUnits / 2.f, inCanvasUnits})) {
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        // Each slice has four vertices of its own, so the second one's triangles are 4, 5, 6 and
        // 4, 6, 7. `first` must be taken before they are added.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        for (const Vec2& corner : anchor::kCorners) {
            mesh->vertices.push_back(
                {{slice.area.PointAt(corner) * kFlatUnit, 0}, -kForward, slice.uv.PointAt(corner)});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

MeshRenderer& AddQuad(Object& parent, std::string name, Vec3 position, Vec2 size, std::string_view sprite,
                      Color color) {
    const SpritePtr picture = sprite.empty() ? nullptr : RequireSprite(sprite);
    return parent.AddChild(std::move(name), position)
        .Add<MeshRenderer>(SlicedMesh(picture.get(), size),
                           MakeMaterial("Transparent", color, picture ? picture->Picture() : nullptr));
}

TextMesh& AddText3D(Object& parent, std::string name, Vec3 position, std::string_view text, const TextStyle& style,
                    Color color, Vec2 box) {
    TextMesh& mesh = parent.AddChild(std::move(name), position).Add<TextMesh>(text, style);
    mesh.SetBox(box);
    // White leaves the mesh's own text colour as it is.
    if (color != kWhite) mesh.SetTextColor(color);
    return mesh;
}

}  // namespace velo::style
