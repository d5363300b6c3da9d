#pragma once

#include <string>

#include "engine/core/Routine.h"

/// The two ways out of the short scenes that come before the title.
namespace velo::StartUpScene {

/// Loads the scene, without a fade, as soon as the pointer is held.
Routine SkipOnTouch(std::string next);
/// Fades to black in a second, and then loads the scene.
Routine FadeTo(std::string next);

}  // namespace velo::StartUpScene
