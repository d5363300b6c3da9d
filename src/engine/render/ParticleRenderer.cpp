/*
 * Builds one mesh out of all of a system's living particles, anew for each viewpoint, because
 * squares and streaks are turned towards it. `SpaceOf` says how particle positions map to the
 * world, and both the box and the geometry rely on it. Vertices are written relative to that
 * space's origin with its basis already applied, so only the origin is handed on. A system that is
 * gone or has no particles gives empty geometry.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// Where a system's particles are: `origin + basis * position`.
struct Space {
    PreciseVec3 origin;
    Mat3 basis{1};
    float scale = 1;
};

Space SpaceOf(const ParticleSystem& system) {
    if (system.worldSpace) return {system.Origin()};
    const Object& object = system.Owner();
    // The length of the x axis stands for the scale as a whole, so sizes follow a uniform scale
    // only.
    return {object.PrecisePosition(), object.Basis(), Length(object.Basis()[0])};
}

void AddSquare(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Vec3 normal, Color color) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        mesh.vertices.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv, color});
    }
    // The corners run bottom-left, top-left, top-right, bottom-right, so both triangles are
    // clockwise as the viewer sees them.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.submeshes[0].push_back(first + corner);
}

// All of the piece's submeshes go into the single one here, so they share the system's one
// material.
void AddCopy(Mesh& mesh, const Mesh& piece, Vec3 center, Quat turn, float size, Color color) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vertex& vertex : piece.vertices) {
        mesh.vertices.push_back(
            {center + turn * vertex.position * size, turn * vertex.normal, vertex.uv, vertex.color * color});
    }
    for (const auto& submesh : piece.submeshes) {
        for (const uint32_t index : submesh) mesh.submeshes[0].push_back(first + index);
    }
}

}  // namespace

ParticleRenderer::ParticleRenderer(ParticleSystem& system) : system_(system) {
    castShadows = false;
    SetSharedMaterial(system.material);
    // `AddSquare`, `AddCopy` and `GeometryFor` index submesh 0 without checking, so it must exist
    // from the start.
    mesh_.submeshes.resize(1);
}

Bounds ParticleRenderer::WorldBounds() {
    if (!system_ || system_->Particles().empty()) return {Owner().Position(), {}};
    const ParticleSystem& system = *system_;
    Vec3 min = system.Particles().front().position, max = min;
    for (const Particle& particle : system.Particles()) {
        // A whole size is ample for a square, whose corners lie about 0.71 of it from the centre.
        // The second term covers a streak's tail.
        const Vec3 reach = system.SizeOf(particle) + glm::abs(particle.velocity) * system.stretch;
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    const Space space = SpaceOf(system);
    return Bounds::FromCorners(min, max).Transformed(space.basis, space.origin);
}

Geometry ParticleRenderer::GeometryFor(const Viewpoint& viewpoint) {
    if (!system_ || system_->Particles().empty()) return {};
    const ParticleSystem& system = *system_;
    const Space space = SpaceOf(system);
    const Mat3 view = glm::mat3_cast(viewpoint.rotation);
    const Vec3 eye = viewpoint.position - space.origin;
    mesh_.vertices.clear();
    mesh_.submeshes[0].clear();
    for (const Particle& particle : system.Particles()) {
        const Vec3 center = space.basis * particle.position;
        const float size = system.SizeOf(particle) * space.scale;
        const Color color = system.ColorOf(particle);
        if (system.mesh) {
            // One angle drives three axes at different rates, which makes the tumbling: 100
            // degrees becomes 100, 60 and 30.
            const Quat turn = Euler(Vec3{1, 0.6f, 0.3f} * particle.rotation);
            AddCopy(mesh_, *system.mesh, center, turn, size, color);
        } else if (system.stretch > 0) {
            const Vec3 flight = space.basis * particle.velocity * system.stretch;
            // The width is at right angles to both the flight and the line of sight. An
            // orthographic view has the same line of sight everywhere.
            const Vec3 across = Normalized(Cross(flight, viewpoint.orthographic ? view[2] : center - eye));
            // The streak trails behind its particle. With a flight of 1 and a size of 0.1 it runs
            // from 1.05 behind to 0.05 ahead.
            AddSquare(mesh_, center - flight / 2.f, across * size, flight + Normalized(flight) * size, -view[2], color);
        } else {
            const Vec2 turn = Vec2{std::cos(Radians(particle.rotation)), std::sin(Radians(particle.rotation))} * size;
            AddSquare(mesh_, center, view * Vec3{turn, 0}, view * Vec3{-turn.y, turn.x, 0}, -view[2], color);
        }
    }
    // The geometry points at `mesh_`, which the next call overwrites, so it must be used before
    // then.
    return {.streamed = &mesh_, .origin = space.origin};
}

const TexturePtr& SoftDotTexture() {
    static const TexturePtr texture =
        Texture::FromFunction(64, 64,
                              [](Vec2 uv) {
                                  // Doubling the distance puts the rim at the texture's edge:
                                  // alpha is 1 at the centre, 0.5 halfway out and 0 at the rim.
                                  return kWhite.WithAlpha(SmoothStep(1, 0, Distance(uv, {0.5f, 0.5f}) * 2));
                              },
                              {.mipmaps = false});
    return texture;
}

}  // namespace velo
