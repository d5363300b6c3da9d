#pragma once

namespace velo::drive {

class Driver;

/// Taps, drags and presses keys at random. It leaves nothing held. It fails when a long stretch of it leaves the
/// same screen offering the same taps, for that is a screen that the player cannot leave.
void RunMonkey(Driver& driver, float seconds);

/// Steps back, by the buttons that close or leave what is shown and by Escape in a run, until the title's menu or
/// the map is shown; fails when that takes longer than `seconds`.
void GoHome(Driver& driver, float seconds);

}  // namespace velo::drive
