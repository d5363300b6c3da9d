/*
 * Sorts vehicles by exact name into three sets of horns and picks one at random; a name not listed
 * here, or in another letter case, gets the small cars' horns.
 */
#include "game/presentation/VehicleManager.h"

#include "engine/math/Random.h"

namespace velo {

const std::vector<AudioClipPtr>& VehicleManager::Horns(std::string_view name) const {
    if (name == "Pickup Truck") return pickupHorns;
    const bool big = name == "Semi Truck" || name == "Oil Tanker" || name == "Car Trailer" || name == "Concrete Mixer";
    return big ? bigCarHorns : smallCarHorns;
}

AudioClipPtr VehicleManager::HornForVehicle(std::string_view name) const {
    const auto& horns = Horns(name);
    return horns.empty() ? nullptr : Random().Pick(horns);
}

}  // namespace velo
