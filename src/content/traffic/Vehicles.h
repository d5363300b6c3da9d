#pragma once

#include <vector>

#include "game/world/CarManager.h"

namespace velo {

/// Registers "Cars/(name)" for every vehicle of the catalogue.
void RegisterVehicles();

std::vector<CarVariant> VehicleCatalogue();
std::vector<Template> PolicePrefabs();

}  // namespace velo
