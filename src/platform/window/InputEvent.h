#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/window/Key.h"

namespace velo {

// What the devices report. Positions are pixels from the screen's bottom-left corner.

struct KeyEvent {
    Key key;
    bool down;
    bool repeat = false;  ///< The keyboard's own repetition of a held key.
    /// Reported down as the window came back into focus: a key held all along, which is no new press.
    bool resumed = false;
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The whole state of the mouse, whenever it moves or its main button changes.
struct MouseEvent {
    float x, y;
    bool down;
};

struct WheelEvent {
    float notches;  ///< Positive away from the player.
};

/// A finger comes down, moves (`down` again) or is lifted.
struct FingerEvent {
    long long device;  ///< The device's own number for this finger.
    float x, y;
    bool down;
};

/// In units of gravity, along the screen's axes: x is positive when the right edge is lowered.
struct AccelerometerEvent {
    float x, y, z;
};

enum class PadButton { A, B, LeftTrigger, RightTrigger };
inline constexpr int kPadButtonCount = 4;

struct PadButtonEvent {
    PadButton button;
    bool down;
};

/// The left stick, each axis in -1..1, positive to the right and up.
struct PadStickEvent {
    float x, y;
};

/// The pads that are connected, whenever one comes or goes.
struct PadListEvent {
    std::vector<std::string> names;
};

using InputEvent = std::variant<KeyEvent, TextEvent, MouseEvent, WheelEvent, FingerEvent, AccelerometerEvent,
                                PadButtonEvent, PadStickEvent, PadListEvent>;

}  // namespace velo
