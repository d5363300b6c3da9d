#pragma once

namespace velo {

/// "Game Launcher", which starts runs of each kind without the title and the map, and "Transition Tester", which
/// plays the way into a run alone.
void RegisterLaunchScenes();

}  // namespace velo
