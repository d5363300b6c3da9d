#pragma once

#include <span>
#include <vector>

#include "drive/Commands.h"
#include "drive/Dump.h"
#include "engine/ui/ScreenReader.h"

// All that the driver knows about the game; the rest of it knows only the engine.
namespace velo::drive {

std::span<const Command> GameCommands();
std::span<const DumpField> GameFields();

/// What would take a tap now, the foremost first.
std::vector<TapTarget> AllTapTargets();

}  // namespace velo::drive
