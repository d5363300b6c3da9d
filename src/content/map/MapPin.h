#pragma once

#include "engine/scene/Template.h"

namespace velo {

/// One pin of the map's overlay, with its head, what it shows of itself and its popup. The overlay clones it.
void BuildMapPin(Object& root);

}  // namespace velo
