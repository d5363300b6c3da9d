/*
 * Supplies a mesh, its world box and the level of detail for a viewpoint, doing the work only on
 * demand. Both queries go through `GetMesh`, which first runs a pending rebuild.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Object.h"

namespace velo {

MeshRenderer::MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials) : mesh_(std::move(mesh)) {
    SetSharedMaterials(std::move(materials));
}

const MeshPtr& MeshRenderer::GetMesh() {
    // The flag is cleared before the rebuild, so a `RebuildMesh` that calls `GetMesh` does not
    // recurse.
    if (std::exchange(stale_, false)) RebuildMesh();
    return mesh_;
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    boundsVersion_.reset();
}

Bounds MeshRenderer::WorldBounds() {
    // This comes before the version check because a rebuild's `SetMesh` resets `boundsVersion_`.
    const MeshPtr& mesh = GetMesh();
    if (const uint32_t version = Owner().PoseVersion(); boundsVersion_ != version) {
        worldBounds_ = (mesh ? mesh->bounds : Bounds{}).Transformed(Owner().Basis(), Owner().Position());
        boundsVersion_ = version;
    }
    return worldBounds_;
}

Geometry MeshRenderer::GeometryFor(const Viewpoint& viewpoint) {
    const MeshPtr* mesh = &GetMesh();
    if (!levels_.empty() && !viewpoint.orthographic) {
        const float distance = WorldBounds().DistanceTo(viewpoint.position);
        for (const Level& level : levels_) {
            // The last level reached wins, hence nearest first: with levels at 50 and 120, a
            // distance of 130 takes the second.
            if (distance >= level.distance) mesh = &level.mesh;
        }
    }
    return {.kept = *mesh ? mesh : nullptr, .origin = Owner().PrecisePosition(), .basis = Owner().Basis()};
}

}  // namespace velo
