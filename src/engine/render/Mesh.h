#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace velo {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;      ///< (0, 0) is a texture's bottom-left corner.
    Color color;  ///< Multiplies the material's.
};

/// The bones that move one vertex, as indices into a skinned renderer's bones. The weights add up to 1.
struct BoneWeights {
    std::array<uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles in main memory. A triangle faces the side from which its corners run clockwise, which is the side that
/// `Cross(b - a, c - a)` points to.
struct Mesh {
    std::vector<Vertex> vertices;
    /// Three indices for each triangle; one list for each of a renderer's material slots.
    std::vector<std::vector<uint32_t>> submeshes;
    /// One for each vertex, or none when the mesh is not skinned.
    std::vector<BoneWeights> skin;
    Bounds bounds;

    void RecalculateBounds();
    size_t TriangleCount() const;
};

/// A finished mesh never changes, so it is uploaded once however many renderers share it.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace velo
