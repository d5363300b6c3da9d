#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Its children absorb touches while the debug screen is open.
// TODO(#4): also switch the camera rig's blocking collider.
class InputBlocker : public SingletonScript<InputBlocker> {
public:
    void BlockClassicInput() { Owner().SetChildrenActive(true); }
    void Unblock() { Owner().SetChildrenActive(false); }
};

}  // namespace velo
