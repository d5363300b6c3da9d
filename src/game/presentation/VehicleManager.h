#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/frame/SingletonScript.h"

namespace velo {

/// Knows what each kind of traffic sounds like.
class VehicleManager : public SingletonScript<VehicleManager> {
public:
    std::vector<AudioClipPtr> smallCarHorns, bigCarHorns, pickupHorns;

    /// One of the horns that suit a vehicle of exactly that name; empty when there are none.
    AudioClipPtr HornForVehicle(std::string_view name) const;

private:
    const std::vector<AudioClipPtr>& Horns(std::string_view name) const;
};

}  // namespace velo
