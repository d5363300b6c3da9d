#pragma once

#include <memory>
#include <vector>

#include "game/rider/BikeInfo.h"
#include "game/rider/CharacterInfo.h"

namespace velo {

// Every key in these records is one of Items.json. The first rider and bike are those of a new player.

const std::vector<std::shared_ptr<CharacterInfo>>& RiderRoster();
const std::vector<std::shared_ptr<BikeInfo>>& BikeRoster();

}  // namespace velo
