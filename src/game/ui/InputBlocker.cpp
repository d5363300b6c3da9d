/*
 * Switches the absorbing of touches: the debug screen's path toggles the children and then both
 * colliders, while the static half does the colliders alone.
 */
#include "game/ui/InputBlocker.h"

#include "engine/physics/Collider.h"
#include "game/presentation/GameCamera.h"

namespace velo {

void InputBlocker::SetBlocking(bool block) {
    Owner().SetChildrenActive(block);
    BlockButtons(block);
}

// No count is kept of the callers, so the last call decides.
void InputBlocker::BlockButtons(bool block) {
    if (Exists() && i()->dialogBlocker) i()->dialogBlocker->SetEnabled(block);
    if (GameCamera::Exists()) GameCamera::i()->inputBlocker->SetEnabled(block);
}

}  // namespace velo
