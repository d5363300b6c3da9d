#pragma once

namespace velo {

class Scene;

/// Every scene begins with this, so that any of them can open first.
void AddPersistentRoots(Scene& scene);

}  // namespace velo
