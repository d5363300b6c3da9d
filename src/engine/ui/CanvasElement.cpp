/*
 * Converts between an object's own space and pixels, and looks up an element's rectangle when it
 * is first needed.
 */
#include "engine/ui/CanvasElement.h"

#include "engine/scene/Object.h"

namespace velo {

std::optional<Vec2> CanvasState::ToLocal(Vec2 pixel) const {
    const glm::mat2 flat(basis);
    if (std::abs(glm::determinant(flat)) < 1e-8f) return std::nullopt;
    return glm::inverse(flat) * (pixel - Vec2(origin));
}

Rect CanvasState::Covered(const Rect& local) const {
    const Bounds box = Bounds{{local.Center(), 0}, {glm::abs(local.size) / 2.f, 0}}.Transformed(basis, origin);
    const Vec2 min = glm::max(Vec2(box.Min()), clip.Min()), max = glm::min(Vec2(box.Max()), clip.Max());
    // A box wholly outside the clip gets a size of zero, not a negative one.
    return {min, glm::max(max - min, Vec2{})};
}

RectTransform& CanvasElement::Frame() const {
    if (!frame_) frame_ = RectTransform::Of(Owner());
    return *frame_;
}

}  // namespace velo
