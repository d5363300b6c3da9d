#pragma once

#include <span>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace velo {

struct Particle {
    Vec3 position;  ///< See `ParticleSystem::Origin`.
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float startSize = 1;
    float rotation = 0, spin = 0;  ///< Degrees anticlockwise; the same for each second.
    Color startColor;
    /// With `ParticleSystem::flutter`: the sine and cosine of the phase of its wandering along x, then along z.
    Vec4 wander{0, 1, 0, 1};
};

/// Emits and moves particles. Set the fields in the builder.
class ParticleSystem : public Component {
public:
    /// Each particle draws its own value between the two. One number is both.
    struct Between {
        float min, max;

        Between(float value) : Between(value, value) {}
        Between(float low, float high) : min(low), max(high) {}
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class Shape {
        Cone,    ///< From a disc of `radius`, along +z and up to `coneAngle` degrees off it.
        Sphere,  ///< From within `radius`, outwards.
        Circle,  ///< From a ring of `radius` in the x-y plane, outwards.
        Box,     ///< From within `boxSize`, along +z.
    };

    /// With one, the object gets a `ParticleRenderer` at creation. Particles on the canvas have none.
    MaterialPtr material;
    MeshPtr mesh;       ///< Drawn tumbling, scaled by the size, in place of a square that faces the camera: debris.
    float stretch = 0;  ///< Above 0, a square is a streak as long as this many seconds of its flight: sparks.

    bool playOnEnable = true;
    bool looping = true;
    bool prewarm = false;  ///< Starts as if it had been playing for a lifetime: snow.
    bool unscaledTime = false;
    float duration = 1;  ///< Seconds of emission, or of one loop.
    float rate = 10;     ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 500;

    Shape shape = Shape::Cone;
    float radius = 0;
    float coneAngle = 25;
    Vec3 boxSize = kOne;
    /// Particles stay behind when the object moves, and ignore its scale. Otherwise they are in the object's space.
    bool worldSpace = true;
    float inheritVelocity = 0;  ///< The share of the object's velocity that a particle in world space starts with.

    Between lifetime = 1, speed = 5, size = 1, rotation = 0, spin = 0;
    std::vector<Color> colors;  ///< Each particle picks one; white when empty.
    Vec3 gravity;               ///< An acceleration along the world's axes.
    float drag = 0;             ///< The share of its speed that a particle loses in a second.
    float flutter = 0;          ///< Units a second of wandering: snow, confetti.

    // Factors spread evenly from birth to death and blended; empty for no change.
    std::vector<float> sizeOverLife, speedOverLife;
    std::vector<Color> colorOverLife;

    // These three also reach the systems on the object's active descendants.
    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Living particles go on.
    void Stop();
    void Clear();

    /// At once, whether playing or not.
    void Emit(int count);
    bool Emitting() const { return emitting_; }
    /// Emitting, or has living particles.
    bool Playing() const { return emitting_ || !particles_.empty(); }

    std::span<const Particle> Particles() const { return particles_; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    /// In world space, positions are measured from here, which keeps them exact far down the road.
    const PreciseVec3& Origin() const { return origin_; }

private:
    int Order() const override { return kAfterMovement; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void FollowObject();
    /// What a move of some seconds does alike to every particle, worked out once for all of them.
    struct Stride {
        float seconds;
        Vec3 pull;              ///< The speed that gravity adds.
        float keep;             ///< The share of its speed that a particle keeps through drag.
        float wander;           ///< How far the flutter takes a particle.
        Vec4 turn{1, 0, 1, 0};  ///< The cosine and sine of how far each phase of the wandering turns.
    };

    Stride StrideOf(float seconds, Vec3 pull) const;
    void Advance(float seconds, Vec3 moved);
    void Move(Particle& particle, const Stride& stride) const;
    int TakeDue(float seconds);
    Particle Spawn();

    std::vector<Particle> particles_;
    RandomSequence random_;
    PreciseVec3 origin_, lastPosition_;
    float clock_ = 0;  ///< Seconds into the loop.
    float owed_ = 0;   ///< The fraction of a particle that the rate has built up.
    bool emitting_ = false;
    bool fresh_ = false;  ///< No frame has passed since it began.
};

}  // namespace velo
