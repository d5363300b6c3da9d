/*
 * Builds the quads of an image: the slices of its sprite cut to the filled part, or a fan round
 * the centre for a round fill that is not complete. The setters only store values and mark the
 * image changed; the quads are built when `Graphic::Quads` is next called.
 */
#include "engine/ui/CanvasImage.h"

namespace velo {

void CanvasImage::SetSprite(SpritePtr sprite) {
    if (sprite != sprite_) MarkChanged();
    sprite_ = std::move(sprite);
}

void CanvasImage::SetKeepAspect(bool keep) {
    keepAspect_ = keep;
    MarkChanged();
}

void CanvasImage::SetFill(Fill fill) {
    fill_ = fill;
    MarkChanged();
}

void CanvasImage::SetFillAmount(float amount) {
    // Written so that NaN fails the comparison and becomes 0.
    amount = amount > 0 ? std::min(amount, 1.f) : 0;
    if (std::exchange(fillAmount_, amount) != amount) MarkChanged();
}

void CanvasImage::Build(std::vector<GraphicVertex>& quads, const Rect& area) {
    Rect shown = area;
    if (sprite_ && keepAspect_) {
        const Vec2 room = area.size / sprite_->Size();
        // A sprite of 100 by 50 in an area of 200 by 200 has room for 2 and 4 times its size; the
        // smaller keeps it inside, at 200 by 100. The pivot then shares out the 100 units left
        // over.
        shown.size = sprite_->Size() * std::min(room.x, room.y);
        shown.position += (area.size - shown.size) * Frame().Pivot();
    }
    if (fillAmount_ < 1 && (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise)) {
        BuildSector(quads, shown);
    } else {
        BuildSlices(quads, shown);
    }
}

Rect CanvasImage::FilledPart(const Rect& area) const {
    const int axis = fill_ == Fill::Upwards || fill_ == Fill::Downwards ? 1 : 0;
    Rect part = area;
    part.size[axis] *= fillAmount_;
    // Growing towards the left or downwards, the part keeps to the far edge: a quarter of a width
    // of 200 is 50 wide and starts at 150.
    if (fill_ == Fill::Leftwards || fill_ == Fill::Downwards) part.position += area.size - part.size;
    return part;
}

void CanvasImage::BuildSlices(std::vector<GraphicVertex>& quads, const Rect& area) const {
    const Rect filled = FilledPart(area);
    for (const auto& [piece, uv] : SliceSprite(sprite_.get(), area)) {
        const Vec2 from = glm::max(piece.Min(), filled.Min()), to = glm::min(piece.Max(), filled.Max());
        // The picture is cut in the same proportion as the slice, so filling uncovers it and does
        // not squeeze it. A slice beyond the filled part gets a negative size here, which
        // `AddQuad` drops.
        const Rect shownUv{uv.PointAt((from - piece.position) / piece.size), uv.size * (to - from) / piece.size};
        AddQuad(quads, {from, to - from}, shownUv);
    }
}

void CanvasImage::BuildSector(std::vector<GraphicVertex>& quads, const Rect& area) const {
    const float side = fill_ == Fill::Clockwise ? 1 : -1;
    const auto onRim = [side](float turns) {
        const Vec2 direction{side * std::sin(turns * kTau), std::cos(turns * kTau)};
        // Dividing by the larger component moves the direction from a circle out to the square's
        // rim: an eighth of a turn clockwise lands on the corner (1, 1).
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    // A quad for each quarter turn: the centre, the middle of a side, a corner, the middle of the next side.
    for (float start = 0; start < fillAmount_; start += 0.25f) {
        // Each point serves as the place in the area and in the picture. At a fill of 0.3 the
        // second quad starts at 0.25 and its last two points both stop at 0.3, which leaves a
        // triangle.
        for (const Vec2& uv : {anchor::kCenter, onRim(start), onRim(std::min(start + 0.125f, fillAmount_)),
                               onRim(std::min(start + 0.25f, fillAmount_))}) {
            quads.push_back({area.PointAt(uv), uv});
        }
    }
}

}  // namespace velo
