#pragma once

#include <span>
#include <string>
#include <vector>

#include "drive/Commands.h"
#include "drive/Dump.h"
#include "drive/Outline.h"
#include "engine/ui/ScreenReader.h"

// All that the driver knows about the game; the rest of it knows only the engine.
namespace velo::drive {

std::span<const Command> GameCommands();
std::span<const DumpField> GameFields();

/// The names of the map's pins that stand partly on the screen, cut by its edge, whether they take a tap or not.
std::vector<std::string> CutMapPins();
/// Whether the object is one of the map's pins or the touch area of one, which are judged by what the pin draws: its
/// touch area reaches past its head and caption.
bool IsMapPin(const Object& object);

/// What would take a tap now, the foremost first.
std::vector<TapTarget> AllTapTargets();
/// What of a target takes a tap, as shapes that together cover it: its outline, but for a map pin only the part of its
/// touch area that the bars leave to it.
std::vector<Outline> TapAreasOf(const TapTarget& target);

}  // namespace velo::drive
