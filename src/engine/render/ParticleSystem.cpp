#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// How far the object may get from the origin of its particles before that is moved up to it.
constexpr double kOriginRange = 200;

template <class T>
T AtAge(const std::vector<T>& values, const Particle& particle, T unchanged) {
    if (values.empty()) return unchanged;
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
    random_ = RandomSequence(Owner().Id());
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
    if (emitting_) return;
    emitting_ = fresh_ = true;
    clock_ = owed_ = 0;
}

void ParticleSystem::Emit(int count) {
    if (particles_.empty()) lastPosition_ = Owner().PrecisePosition();
    FollowObject();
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
    for (Particle& particle : particles_) particle.position += Vec3{origin_ - here};
    origin_ = here;
}

void ParticleSystem::OnLateFrame() {
    if (!Playing()) return;
    FollowObject();
    const PreciseVec3& here = Owner().PrecisePosition();
    if (std::exchange(fresh_, false)) {
        lastPosition_ = here;
        constexpr float kWarmingStep = 0.1f;
        for (float time = 0; prewarm && time < lifetime.max; time += kWarmingStep) Advance(kWarmingStep, {});
    }
    Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta(), here - lastPosition_);
    lastPosition_ = here;
}

void ParticleSystem::Advance(float seconds, Vec3 moved) {
    if (seconds <= 0) return;
    const Vec3 pull = worldSpace ? gravity : Owner().InverseTransformDirection(gravity);
    for (Particle& particle : particles_) Move(particle, seconds, pull);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const int count = std::min(TakeDue(seconds), maxParticles - static_cast<int>(particles_.size()));
    for (int index = 0; index < count; ++index) {
        // Births are spread over the frame, or a fast emitter would leave a row of clumps.
        const float ago = static_cast<float>(index) / static_cast<float>(count);
        Particle& particle = particles_.emplace_back(Spawn());
        if (worldSpace) {
            particle.position -= moved * ago;
            particle.velocity += moved * (inheritVelocity / seconds);
        }
        Move(particle, seconds * ago, pull);
    }
}

void ParticleSystem::Move(Particle& particle, float seconds, Vec3 pull) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    particle.velocity = (particle.velocity + pull * seconds) * Clamp01(1 - drag * seconds);
    particle.position += particle.velocity * (AtAge(speedOverLife, particle, 1.f) * seconds);
    if (flutter > 0) {
        // Lifetimes and sizes differ from particle to particle, so they serve as a phase.
        const float phase = particle.age * 2.5f + (particle.lifetime + particle.startSize) * 977;
        particle.position += Vec3{std::sin(phase), 0, std::cos(phase * 0.7f)} * (flutter * seconds);
    }
}

int ParticleSystem::TakeDue(float seconds) {
    if (!emitting_) return 0;
    const float from = clock_;
    clock_ += seconds;
    owed_ += rate * (looping ? seconds : std::min(clock_, duration) - from);
    int count = FloorToInt(owed_);
    owed_ -= static_cast<float>(count);
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < clock_) count += burst.count;
    }
    if (clock_ >= duration) {
        emitting_ = looping;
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
            const float tilt = Radians(coneAngle) * Length(disc);
            position = {disc * radius, 0};
            direction = {Normalized(disc) * std::sin(tilt), std::cos(tilt)};
            break;
        }
        case Shape::Sphere:
            position = random_.InsideUnitSphere();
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
        position = Owner().TransformDirection(position) + Vec3{Owner().PrecisePosition() - origin_};
        direction = Owner().TransformDirection(direction);
    }
    return {.position = position,
            .velocity = direction * draw(speed),
            .lifetime = draw(lifetime),
            .startSize = draw(size),
            .rotation = draw(rotation),
            .spin = draw(spin),
            .startColor = colors.empty() ? kWhite : random_.Pick(colors)};
}

}  // namespace velo
