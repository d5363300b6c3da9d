/*
 * Turns each particle into a tinted, rotated quad in the object's own space.
 */
#include "engine/ui/UIParticleSystem.h"

#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace velo {

TexturePtr UIParticleSystem::Picture() const { return particleTexture ? particleTexture : SoftDotTexture(); }

void UIParticleSystem::Build(std::vector<GraphicVertex>& quads, const Rect&) {
    // The object must carry a ParticleSystem beside this graphic.
    const ParticleSystem& system = *Owner().Get<ParticleSystem>();
    for (const Particle& particle : system.Particles()) {
        // World-space particles are stored relative to the system's origin, so it is added before
        // they are brought into the object's space.
        const Vec2 center = system.worldSpace ? Owner().InverseTransformPoint(Vec3(system.Origin()) + particle.position)
                                              : particle.position;
        const float angle = Radians(particle.rotation);
        // Both axes are as long as the whole particle, so a size of 10 puts the corners 5 units
        // either way along each.
        const Vec2 right = Vec2{std::cos(angle), std::sin(angle)} * system.SizeOf(particle), up{-right.y, right.x};
        const Color shade = system.ColorOf(particle);
        for (const Vec2& uv : anchor::kCorners) {
            quads.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, shade});
        }
    }
}

}  // namespace velo
