#pragma once

#include <memory>

#include "game/frame/Script.h"

namespace velo {

class Bike;
class Material;

/// An arm pinned to the handlebar, for the view from the saddle.
class FirstPersonHand : public Script {
public:
    /// Hand 0 is the left one.
    void SetBike(const Bike* bike, int handNum);
    void SetMaterial(std::shared_ptr<Material> material);
};

}  // namespace velo
