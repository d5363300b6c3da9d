#pragma once

#include "game/frame/Script.h"

namespace velo {

/// At its start, merges the meshes at and under its object into one for each material, and disables their renderers.
class CombineChildrenMesh : public Script {
    void OnStart() override;
};

/// Keeps its own object, though not that object's children, out of a `CombineChildrenMesh`.
class DontCombineThisGameObject : public Script {};

}  // namespace velo
