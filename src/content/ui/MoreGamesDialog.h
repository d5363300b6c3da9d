#pragma once

namespace velo {

/// The more-games dialog, a 3D one that stands in front of the interface.
void RegisterMoreGamesDialog();

}  // namespace velo
