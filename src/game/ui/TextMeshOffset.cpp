/*
 * Places an object at a chosen side of a text's extent, plus an offset turned with the text but
 * not scaled.
 */
#include "game/ui/TextMeshOffset.h"

#include "engine/text/TextMesh.h"

namespace velo {

void TextMeshOffset::Offset() {
    if (!parentText) return;
    constexpr Vec2 kSides[] = {anchor::kBottomLeft, anchor::kLeft, anchor::kBottomRight, anchor::kRight};
    const Object& label = parentText->Owner();
    // The array's order must match the values of OffsetSide.
    const Vec2 point = parentText->Extent().PointAt(kSides[static_cast<int>(side)]);
    Vec3 target = label.TransformPoint({point, 0}) + label.Rotation() * offset;

    const Vec3 position = Owner().Position();
    if (const int held = !offsetX ? 0 : !offsetY ? 1 : !offsetZ ? 2 : -1; held >= 0) target[held] = position[held];
    // Differences within this tiny box are ignored, which spares needless moves.
    if (!Bounds{position, Vec3{0.001f}}.Contains(target)) Owner().SetPosition(target);
}

}  // namespace velo
