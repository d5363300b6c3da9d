#pragma once

#include "engine/input/Input.h"

/// One pointer: the first touch, which on a desktop is the mouse while its button is held.
namespace velo::Inputx {

/// Also in the frame in which the finger lifts.
inline bool InputDown() { return !Input::Touches().empty(); }
inline bool InputDownStart() { return InputDown() && Input::Touches().front().phase == TouchPhase::Began; }
inline bool InputUp() { return InputDown() && Input::Touches().front().Lifted(); }
/// In screen pixels; zero without a touch.
inline Vec2 InputPosition() { return InputDown() ? Input::Touches().front().position : Vec2{}; }

}  // namespace velo::Inputx
