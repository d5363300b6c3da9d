#pragma once

#include "engine/scene/Template.h"

namespace velo {

/// A rider before it is given a bike and a figure: its body, colliders and camera anchors.
Template PlayerCore();

}  // namespace velo
