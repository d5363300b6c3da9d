#pragma once

namespace velo {

/// "Highway Picker": the picker of the four highways, over the highway that it picks.
void RegisterHighwayPickerScene();

}  // namespace velo
