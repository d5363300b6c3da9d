#pragma once

namespace velo {

/// The scene "Style Sheet": every piece of the interface style, alive.
void RegisterStyleSheet();

}  // namespace velo
