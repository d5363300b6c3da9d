#pragma once

#include "engine/scene/Object.h"

namespace velo {

/// What a dialog of scores shows while there are none, with the trophy that far under its top.
Object& AddNoScoresNote(Object& panel, float trophyDrop);

/// The local scores, and the news for a player whose old bike was replaced.
void RegisterTitleDialogs();

}  // namespace velo
