#pragma once

namespace velo {

inline constexpr const char* kFirstScene = "Warning";

/// Enters every scene, template and asset record in the resource table. Nothing is built until it is loaded.
void RegisterContent();

}  // namespace velo
