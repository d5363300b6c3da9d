#pragma once

namespace velo {

/// "Map Workshop", which brings the save's challenges up to date and opens the career map, and "Map Tester", which
/// only opens it.
void RegisterMapScenes();

}  // namespace velo
