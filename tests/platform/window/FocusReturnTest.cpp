#include <cstdlib>
#include <variant>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/window/Window.h"

namespace velo {
namespace {

void PushKey(SDL_Scancode code, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    SDL_PushEvent(&event);
}

void PushFocus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

std::vector<KeyEvent> KeysOf(const std::vector<InputEvent>& events) {
    std::vector<KeyEvent> keys;
    for (const InputEvent& event : events) {
        if (const auto* key = std::get_if<KeyEvent>(&event)) keys.push_back(*key);
    }
    return keys;
}

// The window library lets go of every key as the focus goes, in the same poll, and reports those still held as pressed
// a few polls after it comes back. Those are the old presses going on, not new ones that could answer what the game has
// just offered; a key that was not held, or one pressed well after the return, is a new press.
TEST(FocusReturnTest, KeysReportedDownAsTheFocusReturnsAreResumedPresses) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = {320, 180}});
    PushKey(SDL_SCANCODE_SPACE, true);
    window.Poll();

    PushKey(SDL_SCANCODE_SPACE, false);
    PushFocus(false);
    window.Poll();
    PushFocus(true);
    window.Poll();
    PushKey(SDL_SCANCODE_UP, true);
    PushKey(SDL_SCANCODE_SPACE, true);
    const auto returning = KeysOf(window.Poll());
    ASSERT_EQ(returning.size(), 2u);
    EXPECT_FALSE(returning[0].resumed) << "Up was not held as the focus went";
    EXPECT_TRUE(returning[1].down);
    EXPECT_TRUE(returning[1].resumed);

    PushKey(SDL_SCANCODE_SPACE, false);
    PushFocus(false);
    window.Poll();
    PushFocus(true);
    window.Poll();
    SDL_Delay(300);
    PushKey(SDL_SCANCODE_SPACE, true);
    const auto later = KeysOf(window.Poll());
    ASSERT_EQ(later.size(), 1u);
    EXPECT_FALSE(later[0].resumed) << "pressed anew well after the focus came back";
}

}  // namespace
}  // namespace velo
