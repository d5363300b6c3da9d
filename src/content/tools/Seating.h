#pragma once

#include "game/frame/Script.h"

namespace velo {

/// Seats the first rider on the first bike under its object once the scene stands, as a seated rider needs.
class Seating : public Script {
    void OnStart() override;
};

}  // namespace velo
