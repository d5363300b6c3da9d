/*
 * Emits, moves and retires particles once a frame, after movement. `Begin` starts the clock, and
 * `OnLateFrame` then calls `Advance`, which moves the living, removes the dead and adds what
 * `TakeDue` says is due. Positions in world space are offsets from `origin_`, so `FollowObject`
 * has to run before anything is spawned. `Play`, `Stop` and `Clear` reach a whole subtree, while
 * the other methods act on this system alone.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// How far the object may get from the origin of its particles before that is moved up to it.
constexpr double kOriginRange = 200;
/// Radians a second of the phase of a particle's wandering along x; that along z runs at 0.7 of it.
constexpr float kWanderRate = 2.5f, kWanderAlong = 0.7f;

/// Sine and cosine of both phases of the wandering.
Vec4 WanderAt(float phase) {
    return {std::sin(phase), std::cos(phase), std::sin(phase * kWanderAlong), std::cos(phase * kWanderAlong)};
}

template <class T>
T AtAge(const std::vector<T>& values, const Particle& particle, T unchanged) {
    if (values.empty()) return unchanged;
    // With values 0, 1, 0 at a quarter of the life, `place` is 0.5, so the result is halfway
    // between the first two: 0.5. At the very end the index is the last one, and the `min` below
    // keeps its neighbour in range.
    const float place = InverseLerp(0, particle.lifetime, particle.age) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

void ForEachSystem(Object& root, auto action) {
    root.Visit(
        [action](const Object& object) {
            if (ParticleSystem* system = object.Get<ParticleSystem>()) action(*system);
        },
        Search::ActiveOnly);
}

}  // namespace

void ParticleSystem::OnCreate() {
    // Seeding with the object's id gives each object a sequence of its own.
    random_ = RandomSequence(Owner().Id());
    // The material is looked at only here, so one that is set later brings no renderer.
    if (material) Owner().Add<ParticleRenderer>(*this);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Begin() {
    // Playing a system that is already emitting must not restart its clock or its bursts.
    // Particles left from an earlier run live on.
    if (emitting_) return;
    emitting_ = fresh_ = true;
    clock_ = owed_ = 0;
}

void ParticleSystem::Emit(int count) {
    if (particles_.empty()) lastPosition_ = Owner().PrecisePosition();
    FollowObject();
    // Whatever exceeds `maxParticles` is dropped, not postponed.
    for (; count > 0 && std::ssize(particles_) < maxParticles; --count) particles_.push_back(Spawn());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * AtAge(sizeOverLife, particle, 1.f);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * AtAge(colorOverLife, particle, kWhite);
}

void ParticleSystem::FollowObject() {
    const PreciseVec3& here = Owner().PrecisePosition();
    if (!worldSpace || glm::distance(here, origin_) < kOriginRange) return;
    // The shift cancels the move of the origin, so nothing jumps: when the origin goes from 0 to
    // 250, a particle at 240 becomes -10, which is still 240 in the world.
    for (Particle& particle : particles_) particle.position += Vec3{origin_ - here};
    origin_ = here;
}

void ParticleSystem::OnLateFrame() {
    if (!Playing()) return;
    FollowObject();
    const PreciseVec3& here = Owner().PrecisePosition();
    // The first frame forgets where the object was before, so that a jump made while idle does not
    // count as movement.
    if (std::exchange(fresh_, false)) {
        lastPosition_ = here;
        constexpr float kWarmingStep = 0.1f;
        // Prewarming runs the longest lifetime in coarse steps, about 50 for 5 seconds, with the
        // object standing still. It also uses up the clock, so a system that does not loop spends
        // its duration here.
        for (float time = 0; prewarm && time < lifetime.max; time += kWarmingStep) Advance(kWarmingStep, {});
    }
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta(), here - lastPosition_);
    lastPosition_ = here;
}

ParticleSystem::Stride ParticleSystem::StrideOf(float seconds, Vec3 pull) const {
    // A drag of 0.5 over 0.1 seconds keeps 0.95 of the speed. The clamp makes a long frame stop a
    // particle instead of reversing it.
    Stride stride{.seconds = seconds, .pull = pull * seconds, .keep = Clamp01(1 - drag * seconds)};
    if (flutter > 0) {
        // Every particle's phase moves on by the same angle, so one turn serves them all, where a sine and a cosine
        // of each would cost many times as much: snow has hundreds.
        const Vec4 by = WanderAt(kWanderRate * seconds);
        stride.wander = flutter * seconds;
        // `WanderAt` gives sine before cosine, whereas `turn` holds the cosine first, so each pair
        // is swapped.
        stride.turn = {by[1], by[0], by[3], by[2]};
    }
    return stride;
}

void ParticleSystem::Advance(float seconds, Vec3 moved) {
    // Besides skipping paused frames, this protects the division by `seconds` further down.
    if (seconds <= 0) return;
    // Gravity is given along the world's axes, so for particles in the object's space it has to be
    // turned into that space.
    const Vec3 pull = worldSpace ? gravity : Owner().InverseTransformDirection(gravity);
    const Stride stride = StrideOf(seconds, pull);
    for (Particle& particle : particles_) Move(particle, stride);
    // The dead go before the births are counted, which frees their places under `maxParticles`.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Births without room are lost, since `TakeDue` has already deducted them. A negative count
    // simply skips the loop.
    const int count = std::min(TakeDue(seconds), maxParticles - static_cast<int>(particles_.size()));
    for (int index = 0; index < count; ++index) {
        // Births are spread over the frame, or a fast emitter would leave a row of clumps.
        const float ago = static_cast<float>(index) / static_cast<float>(count);
        Particle& particle = particles_.emplace_back(Spawn());
        if (worldSpace) {
            // A newborn is set back along the object's path to where its birth fell. With four
            // births they lie 0, 0.25, 0.5 and 0.75 of the movement back, and the `Move` below
            // ages each to match.
            particle.position -= moved * ago;
            // `moved / seconds` is the object's velocity over this frame.
            particle.velocity += moved * (inheritVelocity / seconds);
        }
        Move(particle, StrideOf(seconds * ago, pull));
    }
}

void ParticleSystem::Move(Particle& particle, const Stride& stride) const {
    particle.age += stride.seconds;
    particle.rotation += particle.spin * stride.seconds;
    // The velocity changes before the position does, and `speedOverLife` scales only the step, not
    // the stored velocity.
    particle.velocity = (particle.velocity + stride.pull) * stride.keep;
    particle.position += particle.velocity * (AtAge(speedOverLife, particle, 1.f) * stride.seconds);
    if (flutter > 0) {
        Vec4& wander = particle.wander;
        const Vec4& by = stride.turn;
        // These are the sum formulas for sine and cosine, which add the stride's angle to both
        // phases. The whole right side is computed from the old values before the assignment.
        wander = {wander[0] * by[0] + wander[1] * by[1], wander[1] * by[0] - wander[0] * by[1],
                  wander[2] * by[2] + wander[3] * by[3], wander[3] * by[2] - wander[2] * by[3]};
        particle.position += Vec3{wander[0], 0, wander[3]} * stride.wander;
    }
}

int ParticleSystem::TakeDue(float seconds) {
    if (!emitting_) return 0;
    const float from = clock_;
    clock_ += seconds;
    // Without looping, only time up to `duration` counts: from 0.95 to 1.05 with a duration of 1
    // earns 0.05 seconds of births.
    owed_ += rate * (looping ? seconds : std::min(clock_, duration) - from);
    int count = FloorToInt(owed_);
    // The fraction carries over. At a rate of 30, frames of 0.05 seconds earn 1.5 each, giving one
    // birth and then two.
    owed_ -= static_cast<float>(count);
    for (const Burst& burst : bursts) {
        // The range includes its start and excludes its end, so a burst at 0 fires in the first
        // frame and none fires again in the next.
        if (burst.time >= from && burst.time < clock_) count += burst.count;
    }
    if (clock_ >= duration) {
        emitting_ = looping;
        // Restarting at exactly 0, not at the overshoot, keeps a burst at time 0 within the next
        // loop's first frame.
        clock_ = 0;
    }
    return count;
}

Particle ParticleSystem::Spawn() {
    const auto draw = [this](Between range) { return random_.Float(range.min, range.max); };
    Vec3 position, direction = kForward;
    switch (shape) {
        case Shape::Cone: {
            const Vec2 disc = random_.InsideUnitCircle();
            // The tilt grows with the distance from the disc's centre: halfway out, a `coneAngle`
            // of 25 gives 12.5 degrees. It comes from the unscaled disc, so a radius of 0 still
            // sprays a full cone.
            const float tilt = Radians(coneAngle) * Length(disc);
            position = {disc * radius, 0};
            direction = {Normalized(disc) * std::sin(tilt), std::cos(tilt)};
            break;
        }
        case Shape::Sphere:
            position = random_.InsideUnitSphere();
            // The direction is taken before the radius is applied, so it also works for a radius
            // of 0.
            direction = Normalized(position);
            position *= radius;
            break;
        case Shape::Circle:
            direction = {Normalized(random_.InsideUnitCircle()), 0};
            position = direction * radius;
            break;
        case Shape::Box:
            for (int axis = 0; axis < 3; ++axis) position[axis] = (random_.Value() - 0.5f) * boxSize[axis];
            break;
    }
    if (worldSpace) {
        // The subtraction is done in precise coordinates, and only the short offset is narrowed.
        // Particles in the object's space skip this, because the renderer applies the pose.
        position = Owner().TransformDirection(position) + Vec3{Owner().PrecisePosition() - origin_};
        direction = Owner().TransformDirection(direction);
    }
    Particle particle{.position = position,
                      .velocity = direction * draw(speed),
                      .lifetime = draw(lifetime),
                      .startSize = draw(size),
                      .rotation = draw(rotation),
                      .spin = draw(spin),
                      .startColor = colors.empty() ? kWhite : random_.Pick(colors)};
    // Lifetimes and sizes differ from particle to particle, so they serve as a phase.
    if (flutter > 0) particle.wander = WanderAt((particle.lifetime + particle.startSize) * 977);
    return particle;
}

}  // namespace velo
