/*
 * Keeps the layout and mesh of a text in step with its text, style and box. A setter that changes
 * something drops the layout and marks the mesh stale. The layout is made again when the extent,
 * the bounds or RebuildMesh next ask for it, and RebuildMesh turns its quads into vertices.
 */
#include "engine/text/TextMesh.h"

#include "engine/scene/Object.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphQuads.h"

namespace velo {

TextMesh::TextMesh(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
    castShadows = receiveShadows = false;
    SetSharedMaterial(GlyphAtlas::Shared().TextMaterial());
    Changed();
}

void TextMesh::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Changed();
}

void TextMesh::SetStyle(const TextStyle& style) {
    if (std::exchange(style_, style) != style) Changed();
}

void TextMesh::SetBox(Vec2 size) {
    if (std::exchange(box_, size) != size) Changed();
}

Bounds TextMesh::WorldBounds() {
    const Bounds local{{Extent().Center(), 0}, {Extent().size / 2.f, 0}};
    return local.Transformed(Owner().Basis(), Owner().Position());
}

const TextLayout& TextMesh::Layout() {
    // The box is placed so that its aligned point falls on the origin: 4 wide with align.x at 0.5,
    // it starts at -2.
    if (!layout_) layout_ = LayOutText(text_, style_, {-box_ * style_.align, box_});
    return *layout_;
}

void TextMesh::Changed() {
    layout_.reset();
    MarkMeshStale();
}

void TextMesh::RebuildMesh() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<uint32_t>& indices = mesh->submeshes.emplace_back();
    for (const GlyphQuad& quad : GlyphQuads(Layout(), style_)) {
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        // Two triangles share the quad's four vertices: with first at 4, they are 4 5 6 and 4 6 7.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        for (const Vec2& corner : anchor::kCorners) {
            // The normal carries the quad's growth, not a direction. White leaves the material's
            // colour as it is where the quad has none.
            mesh->vertices.push_back({.position = {quad.area.PointAt(corner), 0},
                                      .normal = {quad.growth, 0, 0},
                                      .uv = quad.uv.PointAt(corner),
                                      .color = quad.color.value_or(kWhite)});
        }
    }
    mesh->RecalculateBounds();
    SetMesh(indices.empty() ? nullptr : std::move(mesh));
}

}  // namespace velo
