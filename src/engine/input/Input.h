#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "platform/window/Key.h"

namespace velo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Positions are pixels from the screen's bottom-left corner.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when the finger came down.
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;                 ///< Since the last frame.
    std::uint64_t beganIn = 0;  ///< The frame of input in which it came down.

    bool Lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The player's input, as it stands for the whole of this frame. `Down` and `Up` are true for one frame each, and never
/// for the same one: however short a press was, there is a frame in which it is held. Without an `InputSystem` in the
/// world, nothing is ever pressed.
namespace Input {

/// Counts the frames of input from 1. Something put to the player in one frame is answered only by a press that began
/// in a later one: a key, button or finger that was already down when it was offered was meant for something else.
std::uint64_t Frame();

/// In the order they came down. The mouse is one of them while its button is held. A lifted finger is still listed in
/// the frame of its lifting.
std::span<const Touch> Touches();

// The one pointer: the mouse, or the finger that came down while no other was.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerDown();
bool PointerUp();
/// Notches turned in this frame, positive away from the player.
float Wheel();

/// Escape is the back key. While `TextEntry` is active, keys go there and read as not pressed.
bool KeyHeld(Key key);
bool KeyDown(Key key);
bool KeyUp(Key key);
/// Held, by a press that began in a frame after that one.
bool KeyPressedAfter(Key key, std::uint64_t frame);

/// Gravity along the screen's axes, in g. Its x, in -1..1, is the tilt: the sensor's, plus the Left/Right and A/D keys
/// and the pad's left stick.
Vec3 Acceleration();

/// "Fire1" is the pad's A or right trigger, "Fire2" its B or left trigger. Neither is the mouse, whose click would then
/// boost as well as brake. An unknown name is never pressed.
bool ButtonHeld(std::string_view name);
bool ButtonDown(std::string_view name);
bool ButtonUp(std::string_view name);
/// "Horizontal" and "Vertical" are the pad's left stick, in -1..1. An unknown name gives 0.
float Axis(std::string_view name);
const std::vector<std::string>& JoystickNames();

}  // namespace Input

}  // namespace velo
