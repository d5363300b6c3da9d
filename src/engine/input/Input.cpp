/*
 * Answers the game's questions about input by reading the InputState of the current InputSystem,
 * or an untouched one if there is none. Nothing is stored here, so answers change only when that
 * state does.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace velo::Input {
namespace {

const InputState& State() { return InputSystem::State(); }

InputState::Switch ButtonNamed(std::string_view name) {
    const auto either = [](PadButton first, PadButton second) {
        const auto a = State().padButtons[static_cast<size_t>(first)];
        const auto b = State().padButtons[static_cast<size_t>(second)];
        // Two buttons act as one: pressing the trigger while A is held is no second Down, and Up
        // comes only when both are released.
        return InputState::Switch{a.held || b.held, a.wasHeld || b.wasHeld};
    };
    if (name == "Fire1") return either(PadButton::A, PadButton::RightTrigger);
    if (name == "Fire2") return either(PadButton::B, PadButton::LeftTrigger);
    return {};
}

}  // namespace

std::uint64_t Frame() { return State().frame; }

// A view into the system's own list, which its BeginFrame changes, so it must not be kept for a
// later frame.
std::span<const Touch> Touches() { return State().touches; }

Vec2 PointerPosition() { return State().pointerPosition; }
bool PointerHeld() { return State().pointer.held; }
bool PointerDown() { return State().pointer.Down(); }
bool PointerUp() { return State().pointer.Up(); }
float Wheel() { return State().wheel; }

bool KeyHeld(Key key) { return State().keys[static_cast<size_t>(key)].held; }
bool KeyDown(Key key) { return State().keys[static_cast<size_t>(key)].Down(); }
bool KeyUp(Key key) { return State().keys[static_cast<size_t>(key)].Up(); }
bool KeyPressedAfter(Key key, std::uint64_t frame) { return State().keys[static_cast<size_t>(key)].HeldAfter(frame); }

Vec3 Acceleration() { return State().acceleration; }

bool ButtonHeld(std::string_view name) { return ButtonNamed(name).held; }
bool ButtonDown(std::string_view name) { return ButtonNamed(name).Down(); }
bool ButtonUp(std::string_view name) { return ButtonNamed(name).Up(); }

// The dead zone has already been taken out of these values.
float Axis(std::string_view name) {
    if (name == "Horizontal") return State().stick.x;
    if (name == "Vertical") return State().stick.y;
    return 0;
}

const std::vector<std::string>& JoystickNames() { return State().padNames; }

}  // namespace velo::Input
