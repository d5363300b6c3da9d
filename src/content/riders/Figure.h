#pragma once

#include "content/riders/RiderLooks.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace velo {

// A figure stands on y = 0 and faces -z, so its left is +x. At rest no bone is turned, and the palms face backwards.

inline constexpr float kHipHeight = 0.98f;
inline constexpr Vec3 kHeadCenter{0, 0.14f, -0.01f};  ///< From the bone "Head".

/// Gives the bones in the order of `HumanBone`.
std::vector<Ref<Object>> AddSkeleton(Object& parent);

MeshPtr BodyMesh(const RiderLook& look);
/// What a helmet hides, about `kHeadCenter`.
MeshPtr HairMesh(const RiderLook& look);
/// A left fist and its sleeve, about the wrist.
MeshPtr ForearmMesh();

}  // namespace velo
