/*
 * Gathers the geometry of enabled renderers into one batch per material, then hangs each batch on
 * a renderer of its own. Everything is converted to the space of the owner, so the results need no
 * transform of their own. The sources are switched off while gathering, before any result is
 * switched on.
 */
#include "game/world/CombineChildrenMesh.h"

#include "engine/render/MeshRenderer.h"

namespace velo {
namespace {

// One material and the mesh that grows for it. The mesh starts with a single empty submesh because
// `Append` writes to submesh 0.
struct Batch {
    MaterialPtr material;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(Mesh{.submeshes = {{}}});
};

/// Appends one submesh of `source`, which stands at `from`, in the space of `to`.
void Append(Mesh& merged, const Mesh& source, size_t submesh, const Object& from, const Object& to) {
    // Normals take the inverse transpose, since under uneven scale the plain basis would tilt them
    // off their surface.
    const Mat3 basis = glm::inverse(to.Basis()) * from.Basis(), forNormals = glm::transpose(glm::inverse(basis));
    const Vec3 offset = to.InverseTransformPoint(from.Position());
    std::unordered_map<uint32_t, uint32_t> renumbered;
    for (const uint32_t index : source.submeshes[submesh]) {
        // The new number is the vertex count before the copy is added: with 100 vertices merged,
        // source indices 7, 8, 7 become 100, 101, 100. Vertices this submesh does not use are left
        // behind.
        const auto [entry, isNew] = renumbered.try_emplace(index, merged.vertices.size());
        merged.submeshes[0].push_back(entry->second);
        if (!isNew) continue;
        Vertex& vertex = merged.vertices.emplace_back(source.vertices[index]);
        vertex.position = basis * vertex.position + offset;
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
}

}  // namespace

void CombineChildrenMesh::OnStart() {
    std::vector<Batch> batches;
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
        const MeshPtr& mesh = renderer->GetMesh();
        if (!renderer->Enabled() || !mesh || mesh->submeshes.empty() ||
            renderer->Owner().Get<DontCombineThisGameObject>())
            continue;
        const std::vector<MaterialPtr>& materials = renderer->SharedMaterials();
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            auto batch = std::ranges::find(batches, materials[slot], &Batch::material);
            if (batch == batches.end()) batch = batches.insert(batch, {materials[slot]});
            // Materials beyond the last submesh draw that submesh again: three materials on two
            // submeshes take 0, 1 and 1.
            Append(*batch->mesh, *mesh, std::min(slot, mesh->submeshes.size() - 1), renderer->Owner(), Owner());
        }
        renderer->SetEnabled(false);
    }
    for (const Batch& batch : batches) {
        batch.mesh->RecalculateBounds();
        // A single batch goes on the owner itself and may reuse its renderer, which the loop above
        // may have disabled; hence the enabling below.
        auto& renderer = (batches.size() == 1 ? Owner() : Owner().AddChild("Combined mesh")).GetOrAdd<MeshRenderer>();
        renderer.SetMesh(batch.mesh);
        renderer.SetSharedMaterials({batch.material});
        renderer.SetEnabled(true);
    }
}

}  // namespace velo
