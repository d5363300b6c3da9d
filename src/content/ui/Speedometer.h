#pragma once

#include "game/ui/SpeedometerUI.h"

namespace velo {

/// In the bottom-right corner of the canvas.
SpeedometerUI& AddSpeedometer(Object& canvas);

}  // namespace velo
