#pragma once

namespace velo {

/// "Player Workshop", a rider on a motorcycle that tries on every item and every move before fixed cameras, and
/// "Store Workshop", the store without the title.
void RegisterWorkshopScenes();

}  // namespace velo
