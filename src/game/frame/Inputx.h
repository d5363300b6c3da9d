#pragma once

#include "engine/input/Input.h"

/// One pointer: the first touch, which on a desktop is the mouse while its button is held.
namespace velo::Inputx {

/// Also in the frame in which the finger lifts.
inline bool InputDown() { return !Input::Touches().empty(); }
inline bool InputDownStart() { return InputDown() && Input::Touches().front().phase == TouchPhase::Began; }
/// A press that begins in this frame, which came after the frame of input given.
inline bool InputDownStartAfter(std::uint64_t frame) {
    return InputDownStart() && Input::Touches().front().beganIn > frame;
}
inline bool InputUp() { return InputDown() && Input::Touches().front().Lifted(); }
/// In screen pixels; zero without a touch.
inline Vec2 InputPosition() { return InputDown() ? Input::Touches().front().position : Vec2{}; }

}  // namespace velo::Inputx
