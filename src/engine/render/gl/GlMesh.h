/*
 * Declares a mesh that is filled once from a `Mesh` or repeatedly by `Stream`, and drawn by ranges
 * of its indices.
 */
#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlName.h"

namespace velo {

/// Triangles in the GPU's memory.
class GlMesh {
public:
    /// Empty, for `Stream`.
    GlMesh();
    explicit GlMesh(const Mesh& mesh);

    void Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
    uint32_t FirstIndexOf(size_t submesh) const { return starts_[submesh]; }
    void Draw(uint32_t firstIndex, size_t indexCount) const;

private:
    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage);

    GlVertexArrayName layout_;
    GlBufferName vertices_, indices_, skin_;
    // Empty in a streamed mesh, so `FirstIndexOf` serves only one made from a `Mesh`.
    std::vector<uint32_t> starts_;
};

}  // namespace velo
