#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

/// Its children absorb touches while the debug screen is open.
class InputBlocker : public SingletonScript<InputBlocker> {
public:
    void BlockClassicInput() { SetBlocking(true); }
    void Unblock() { SetBlocking(false); }

    /// Switches the camera rig's collider that stands before every `UIButton`, in a scene that has the rig.
    static void BlockButtons(bool block);

private:
    void SetBlocking(bool block);
};

}  // namespace velo
