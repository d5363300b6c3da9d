#pragma once

#include "engine/scene/Scene.h"

namespace velo {

/// Every rider's model, ragdoll and outfits.
void RegisterRiderModels();
void RegisterHelmets();
/// The managers that a scene needs in order to throw a ragdoll.
void AddRagdollManagers(Scene& scene);
/// Gives the figure's skeleton its fifteen bodies, joints and breakable bones.
void AddRagdollBones(Object& root, const std::vector<Ref<Object>>& bones);

}  // namespace velo
