#include <cstdlib>
#include <variant>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/window/Window.h"

namespace velo {
namespace {

void PushKeyDown(SDL_Scancode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = code;
    SDL_PushEvent(&event);
}

void PushFocusGained() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&event);
}

std::vector<KeyEvent> KeysOf(const std::vector<InputEvent>& events) {
    std::vector<KeyEvent> keys;
    for (const InputEvent& event : events) {
        if (const auto* key = std::get_if<KeyEvent>(&event)) keys.push_back(*key);
    }
    return keys;
}

// The window library lets go of every key as the focus goes, and reports those still held as pressed as soon as it
// comes back. Those are the old presses going on, not new ones that could answer what the game has just offered.
TEST(FocusReturnTest, KeysReportedDownAsTheFocusReturnsAreResumedPresses) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = {320, 180}});
    window.Poll();

    PushFocusGained();
    PushKeyDown(SDL_SCANCODE_SPACE);
    const auto returning = KeysOf(window.Poll());
    ASSERT_EQ(returning.size(), 1u);
    EXPECT_TRUE(returning[0].down);
    EXPECT_TRUE(returning[0].resumed);

    PushKeyDown(SDL_SCANCODE_UP);
    const auto later = KeysOf(window.Poll());
    ASSERT_EQ(later.size(), 1u);
    EXPECT_FALSE(later[0].resumed);
}

}  // namespace
}  // namespace velo
