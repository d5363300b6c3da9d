#include <chrono>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/window/Window.h"

namespace velo {
namespace {

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A player's window, on the window library's off-screen driver: its display reports 60 Hz, or nothing, which counts
// as 60. Frames that take no time to make must still be shown at the display's pace, asleep in between.
TEST(WindowPacingTest, FramesAheadOfTheDisplayWaitForItAsleep) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.size = {320, 180}});
    window.Present();

    constexpr int kFrames = 30;
    const auto start = std::chrono::steady_clock::now();
    const double busyBefore = ProcessSeconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        window.Poll();
        window.Present();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double busy = ProcessSeconds() - busyBefore;

    EXPECT_GE(seconds, kFrames * 0.85 / 60);
    EXPECT_LT(busy, seconds / 2) << "the frames were paced by spinning";
}

}  // namespace
}  // namespace velo
