/*
 * Puts a mesh's vertices and indices into GL buffers and records in a vertex array how the
 * shader's attributes are read from them. Both constructors set up that layout, the second also
 * uploading a whole `Mesh` with its skin, while `Stream` replaces the contents at each call.
 * `Draw` then needs only the layout and a range of indices.
 */
#include "engine/render/gl/GlMesh.h"

namespace velo {
namespace {

/// As common.glsl numbers them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights };

const void* AtOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The pointer refers to the buffer bound to GL_ARRAY_BUFFER at this call and is stored in the
// vertex array bound then, so both have to be bound first.
void Describe(Attribute attribute, int count, size_t stride, size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, GL_FALSE, static_cast<GLsizei>(stride), AtOffset(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

}  // namespace

GlMesh::GlMesh() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    Describe(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
    Describe(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Describe(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));
}

GlMesh::GlMesh(const Mesh& mesh) : GlMesh() {
    std::vector<uint32_t> indices;
    for (const auto& submesh : mesh.submeshes) {
        // The submeshes share one index buffer: with 6 and 3 indices they start at 0 and 6.
        starts_.push_back(static_cast<uint32_t>(indices.size()));
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    Upload(mesh.vertices, indices, GL_STATIC_DRAW);
    if (mesh.skin.empty()) return;
    Fill<BoneWeights>(GL_ARRAY_BUFFER, skin_, mesh.skin, GL_STATIC_DRAW);
    Describe(kBones, 4, sizeof(BoneWeights), offsetof(BoneWeights, bones), GL_UNSIGNED_BYTE);
    Describe(kWeights, 4, sizeof(BoneWeights), offsetof(BoneWeights, weights));
}

void GlMesh::Stream(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    Upload(vertices, indices, GL_STREAM_DRAW);
}

void GlMesh::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so the layout is bound before the
    // indices are filled.
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, vertices_, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, usage);
}

void GlMesh::Draw(uint32_t firstIndex, size_t indexCount) const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AtOffset(firstIndex * sizeof(uint32_t)));
}

}  // namespace velo
