/*
 * Stores a group's fade and notes a change on its object only if the value differs.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"

namespace velo {

void CanvasGroup::SetAlpha(float alpha) {
    if (alpha == alpha_) return;
    alpha_ = alpha;
    Owner().NoteChange();
}

}  // namespace velo
