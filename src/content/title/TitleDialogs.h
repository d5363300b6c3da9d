#pragma once

namespace velo {

/// The local scores, and the news for a player whose old bike was replaced.
void RegisterTitleDialogs();

}  // namespace velo
