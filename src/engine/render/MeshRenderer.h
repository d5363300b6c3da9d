#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace velo {

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : MeshRenderer(std::move(mesh), std::vector{std::move(material)}) {}
    MeshRenderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

    const MeshPtr& GetMesh();
    void SetMesh(MeshPtr mesh);
    /// A simpler mesh, with the same material slots, for `distance` and beyond. Add the nearest first.
    void AddDistanceLevel(float distance, MeshPtr mesh) { levels_.push_back({distance, std::move(mesh)}); }

    Bounds WorldBounds() override;
    Geometry GeometryFor(const Viewpoint& viewpoint) override;

protected:
    /// For a subclass that makes its own mesh: `RebuildMesh` runs once before the mesh is next needed, which in a run
    /// that draws nothing may be never. It calls `SetMesh`.
    void MarkMeshStale() { stale_ = true; }
    virtual void RebuildMesh() {}

private:
    struct Level {
        float distance;
        MeshPtr mesh;
    };

    MeshPtr mesh_;
    std::vector<Level> levels_;
    Bounds worldBounds_;
    std::optional<uint32_t> boundsVersion_;  ///< The pose that `worldBounds_` is for.
    bool stale_ = false;
};

}  // namespace velo
