/*
 * Derives a mesh's box and triangle count from its lists; the box is stored, so it must be
 * recalculated after the vertices change.
 */
#include "engine/render/Mesh.h"

namespace velo {

void Mesh::RecalculateBounds() {
    // Starting at the first vertex keeps the origin out of the box unless the mesh reaches it.
    Vec3 min = vertices.empty() ? kZero : vertices.front().position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    bounds = Bounds::FromCorners(min, max);
}

size_t Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const auto& submesh : submeshes) indices += submesh.size();
    return indices / 3;
}

}  // namespace velo
