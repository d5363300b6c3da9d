#pragma once

namespace velo::drive {

class Driver;

/// Taps, drags and presses keys at random. It leaves nothing held.
void RunMonkey(Driver& driver, float seconds);

}  // namespace velo::drive
