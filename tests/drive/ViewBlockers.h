#pragma once

#include "drive/Dump.h"

// What stands in front of what the game's camera shows.
namespace velo::drive {

/// The names of the objects, drawn above 0.1 opacity, that stand between the game's camera and the rider or display
/// bike that it shows (within its first units, where it shows none) and cover more than a quarter of its picture.
Value Blockers(const Driver& driver);

}  // namespace velo::drive
