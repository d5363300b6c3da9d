#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "platform/window/InputEvent.h"

namespace velo {

/// What `InputSystem` writes and `Input` reads.
struct InputState {
    struct Switch {
        bool held = false;
        bool wasHeld = false;  ///< In the last frame.

        bool Down() const { return held && !wasHeld; }
        bool Up() const { return !held && wasHeld; }

        /// False when that would undo a change of this frame, which nobody has seen yet.
        bool Set(bool down) {
            if (held != wasHeld && held != down) return false;
            held = down;
            return true;
        }
    };

    std::vector<Touch> touches;
    Switch pointer;
    Vec2 pointerPosition;
    float wheel = 0;
    std::array<Switch, kKeyCount> keys;
    std::array<Switch, kPadButtonCount> padButtons;
    Vec2 stick;
    std::vector<std::string> padNames;
    Vec3 acceleration;
};

}  // namespace velo
