#pragma once

#include "drive/Dump.h"

// Whether what the player sees stands inside traffic.
namespace velo::drive {

/// The vehicle whose solid collider holds the game's camera, as `{"vehicle": NAME, "opacity": O}`, or null.
Value CameraInside(const Driver& driver);
/// The same for the body of the player's riding rider.
Value RiderInside(const Driver& driver);

}  // namespace velo::drive
