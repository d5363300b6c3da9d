#pragma once

#include <optional>
#include <string>

namespace velo {

/// A key by its place on the keyboard, so that W, A, S and D lie together on every layout. The numbers are USB usage
/// codes; a key without a name here still has its number.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    F11 = 68,
    Right = 79, Left, Down, Up,
    KeypadEnter = 88,
    LeftShift = 225, RightShift = 229,
};
// clang-format on

inline constexpr int kKeyCount = 512;

/// By the window library's names, in any letter case: "Left", "Space", "W".
std::optional<Key> KeyNamed(const std::string& name);

}  // namespace velo
