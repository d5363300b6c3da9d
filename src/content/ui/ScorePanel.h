#pragma once

#include "game/ui/ScoreUI.h"

namespace velo {

/// In the top-left corner of the canvas.
ScoreUI& AddScorePanel(Object& canvas);

}  // namespace velo
