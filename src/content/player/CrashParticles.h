#pragma once

#include "engine/scene/Object.h"

namespace velo {

/// The flash, sparks, smoke and spare parts of a crash, which go off whenever the object is activated. It stands 2.5
/// above the road, and faces as the rider did.
void BuildCrashParticles(Object& root);

}  // namespace velo
