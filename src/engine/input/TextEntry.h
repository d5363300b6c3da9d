#pragma once

#include <string>
#include <string_view>

#include "platform/window/Key.h"

namespace velo {

/// The on-screen keyboard, which on a desktop is the real one. It edits one line of printable ASCII, and closes at
/// Return, Escape or a new touch, keeping what was typed.
class TextEntry {
public:
    static void Open(std::string text, size_t maxLength = 256);
    static void Close() { active_ = false; }
    static bool Active() { return active_; }
    /// Still there after closing.
    static const std::string& Text() { return text_; }

private:
    friend class InputSystem;

    static void Type(std::string_view characters);
    static void Press(Key key);

    static inline std::string text_;
    static inline size_t maxLength_ = 0;
    static inline bool active_ = false;
};

}  // namespace velo
