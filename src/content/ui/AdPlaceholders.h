#pragma once

namespace velo {

/// The labelled panels that stand in for ads on the desktop.
void RegisterAdPlaceholders();

}  // namespace velo
