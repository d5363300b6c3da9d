#pragma once

#include "game/frame/Script.h"

namespace velo {

/// A wheel that spins by itself, about its local x.
class MotorcycleWheel : public Script {
    void OnFrame() override { Owner().Rotate({-600 * Time::Delta(), 0, 0}); }
};

/// Marks the object that leaves a bike's tyre tracks.
class MotorcycleTrails : public Script {};

}  // namespace velo
