#pragma once

#include "engine/render/MeshRenderer.h"

namespace velo {

/// Draws a mesh that bends with bones, wherever those go.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr size_t kMaxBones = 64;

    using MeshRenderer::MeshRenderer;

    /// Call it while the bones stand as the mesh was modelled, in this object's space: that is taken as the rest pose.
    /// `Mesh::skin` indexes this list.
    void SetBones(std::vector<Ref<Object>> bones);
    /// Moves the skin to another skeleton of the same build, in whatever pose that is.
    void ReplaceBones(std::vector<Ref<Object>> bones);
    const std::vector<Ref<Object>>& Bones() const { return bones_; }

    Bounds WorldBounds() override;
    Geometry GeometryFor(const Viewpoint& viewpoint) override;

private:
    /// Relative to the object's position.
    void PoseBones();

    std::vector<Ref<Object>> bones_;
    std::vector<Mat4> bindPoses_;  ///< From the mesh's space to each bone's.
    std::vector<Mat4> posed_;
    std::vector<std::optional<Bounds>> reach_;  ///< Around the vertices that each bone moves.
    MeshPtr measured_;                          ///< The mesh that `reach_` is for.
};

}  // namespace velo
