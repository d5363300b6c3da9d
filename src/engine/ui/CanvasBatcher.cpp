/*
 * Turns graphics, given from back to front, into the vertices, indices and batches of an overlay
 * list. A first pass writes the vertices of each visible graphic and picks a group for it. A
 * second writes the indices group by group, because the members of one group may lie apart among
 * the vertices. The groups keep their member lists from one fill to the next, so that their memory
 * is used again.
 */
#include "engine/ui/CanvasBatcher.h"

#include "engine/render/Screen.h"

namespace velo {
namespace {

// Strict on purpose of touching: rectangles that share only an edge do not overlap, so neighbours
// in a row do not keep others from batching.
bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::lessThan(b.Min(), a.Max()));
}

}  // namespace

void CanvasBatcher::Fill(OverlayList& list, std::span<const PlacedGraphic> graphics) {
    used_ = 0;
    for (const PlacedGraphic& placed : graphics) Add(list, placed);

    for (Group& group : std::span(groups_).first(used_)) {
        group.batch.firstIndex = static_cast<uint32_t>(list.indices.size());
        for (const Member& member : group.members) {
            for (uint32_t quad = member.firstVertex; quad < member.firstVertex + member.vertexCount; quad += 4) {
                // Two triangles to a quad: the one that starts at vertex 4 gives 4, 5, 6 and 4, 6,
                // 7.
                for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(quad + corner);
            }
        }
        group.batch.indexCount = static_cast<uint32_t>(list.indices.size()) - group.batch.firstIndex;
        list.batches.push_back(std::move(group.batch));
    }
}

void CanvasBatcher::Add(OverlayList& list, const PlacedGraphic& placed) {
    const auto& [graphic, state] = placed;
    const Color tint = graphic->color * state.tint;
    if (tint.a <= 0) return;
    const std::vector<GraphicVertex>& quads = graphic->Quads();
    if (quads.empty()) return;

    const size_t first = list.vertices.size();
    // For corners with a colour of their own: they take the inherited tint, but of the graphic's
    // own colour only the alpha.
    const Color untinted = state.tint.WithAlpha(tint.a);
    Vec2 min = state.ToScreen(quads.front().position), max = min;
    for (const GraphicVertex& corner : quads) {
        const Vec2 pixel = state.ToScreen(corner.position);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
        list.vertices.push_back(
            {{pixel, 0}, {corner.growth, 0, 0}, corner.uv, corner.color * (corner.tinted ? tint : untinted)});
    }
    const Rect covered{min, max - min};
    // The box is known only once the corners are placed, so the vertices of a graphic outside its
    // clip are taken back here.
    if (!Overlap(covered, state.clip)) return list.vertices.resize(first);

    OverlayList::Batch kind{.texture = graphic->Picture(), .material = graphic->SpecialMaterial()};
    if (state.clip != Rect{{}, Screen::Size()}) kind.scissor = state.clip;
    GroupFor(std::move(kind), covered)
        .members.push_back({covered, static_cast<uint32_t>(first), static_cast<uint32_t>(quads.size())});
}

CanvasBatcher::Group& CanvasBatcher::GroupFor(OverlayList::Batch kind, const Rect& covered) {
    // Joining a group draws the graphic at that group's place, under all later groups. So the walk
    // goes from the newest group back and stops at the first of another kind that the graphic
    // overlaps. With an image, a label and then a second image, the second joins the first unless
    // it overlaps the label; then it opens a third group.
    for (size_t index = used_; index-- > 0;) {
        Group& group = groups_[index];
        const OverlayList::Batch& batch = group.batch;
        if (batch.texture == kind.texture && batch.material == kind.material && batch.scissor == kind.scissor) {
            return group;
        }
        if (std::ranges::any_of(group.members, [&](const Member& each) { return Overlap(each.covered, covered); }))
            break;
    }
    if (used_ == groups_.size()) groups_.emplace_back();
    Group& group = groups_[used_++];
    group.batch = std::move(kind);
    group.members.clear();
    return group;
}

}  // namespace velo
