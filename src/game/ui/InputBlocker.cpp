#include "game/ui/InputBlocker.h"

namespace velo {

void InputBlocker::SetBlocking(bool block) {
    Owner().SetChildrenActive(block);
    BlockButtons(block);
}

void InputBlocker::BlockButtons(bool) {
    // TODO(#4): the camera rig's collider.
}

}  // namespace velo
