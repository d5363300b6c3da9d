#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "platform/window/InputEvent.h"

namespace velo {

/// What `InputSystem` writes and `Input` reads.
struct InputState {
    struct Switch {
        bool held = false;
        bool wasHeld = false;      ///< In the last frame.
        std::uint64_t downIn = 0;  ///< The frame of input in which it last went down.
        bool resumed = false;      ///< Held again by a press from before the window lost its focus.

        /// A new press: not a key that was held while the window was away, and is reported down again on its return.
        bool Down() const { return held && !wasHeld && !resumed; }
        bool Up() const { return !held && wasHeld; }
        bool HeldAfter(std::uint64_t frame) const { return held && downIn > frame; }

        /// False when that would undo a change of this frame, which nobody has seen yet.
        bool Set(bool down, std::uint64_t now, bool resuming = false) {
            if (held != wasHeld && held != down) return false;
            if (down && !held) {
                // A resumed press keeps the frame of the press that it goes on with.
                if (!resuming) downIn = now;
                resumed = resuming;
            }
            held = down;
            return true;
        }
    };

    std::uint64_t frame = 0;  ///< Counts the frames of input from 1.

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
