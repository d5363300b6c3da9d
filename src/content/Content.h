#pragma once

namespace velo {

// TODO(#5): the start-up scene.
inline constexpr const char* kFirstScene = "Game";

/// Enters every scene, template and asset record in the resource table. Nothing is built until it is loaded.
void RegisterContent();

}  // namespace velo
