#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Collider;

/// Its children absorb touches while the debug screen is open.
class InputBlocker : public SingletonScript<InputBlocker> {
public:
    /// Stands between the interface camera and every screen's buttons. May be empty.
    Ref<Collider> dialogBlocker;

    void BlockClassicInput() { SetBlocking(true); }
    void Unblock() { SetBlocking(false); }

    /// For dialogs: stops the touch rays of the interface camera and of the camera rig, where the scene has them.
    static void BlockButtons(bool block);

private:
    void SetBlocking(bool block);
};

}  // namespace velo
