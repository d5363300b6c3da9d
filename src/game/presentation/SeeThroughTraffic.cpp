#include "game/presentation/SeeThroughTraffic.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
/// Units a second. Faster than anything on the road goes, as a bound on how far to look for what comes near.
constexpr float kTrafficSpeed = 100;
/// Units a second. A camera or a rider that went faster than this since the last frame was put in a new place.
constexpr float kFastest = 600;
/// More vehicles than are ever near one camera or rider at once.
constexpr int kMostNearby = 16;

/// How far from a camera its picture begins: the corners of its near plane.
float NearReach(const Camera& camera) {
    const float up = std::tan(Radians(camera.fieldOfView) / 2) * camera.Widening();
    const float across = up * camera.Aspect();
    return camera.nearClip * std::sqrt(1 + up * up + across * across);
}

/// The seconds until `shape`, moving at `velocity` against it, comes into `vehicle`: 0 while it is in it, and never
/// when it passes by. The shape is taken as large as it reaches along each of the vehicle's axes, which makes a
/// shape that is turned against the vehicle come in a little early.
float SecondsUntilInside(const Volume& vehicle, const Volume& shape, Vec3 velocity) {
    const Mat3 across = glm::transpose(vehicle.axes) * shape.axes;
    const PreciseVec3 at = glm::transpose(glm::dmat3(vehicle.axes)) * (shape.center - vehicle.center);
    const Vec3 moving = glm::transpose(vehicle.axes) * velocity;
    double enter = 0, leave = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        float reach = vehicle.half[axis] + vehicle.radius + shape.radius;
        for (int own = 0; own < 3; ++own) reach += std::abs(across[own][axis]) * shape.half[own];
        if (moving[axis] == 0) {
            if (std::abs(at[axis]) > reach) return kNever;
            continue;
        }
        double near = (-reach - at[axis]) / moving[axis], far = (reach - at[axis]) / moving[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave ? static_cast<float>(enter) : kNever;
}

float OpacityAhead(float seconds, float inside) { return Lerp(inside, 1, seconds / SeeThroughTraffic::kWarning); }

}  // namespace

LayerMask SeeThroughTraffic::Layers() {
    return MaskOf(PhysicsManager::Car, PhysicsManager::CarBody, PhysicsManager::Hazard, PhysicsManager::PoliceCar);
}

AfterStep SeeThroughTraffic::SinceLastStep() {
    // Drawn between the last two steps' places, and moved by what runs after the sweep of the last.
    return {.movedAtMost = 2 * kTrafficSpeed * Time::Step()};
}

int SeeThroughTraffic::Order() const { return kAfterMovement; }

void SeeThroughTraffic::OnDisable() {
    for (Faded& faded : faded_) {
        faded.opacity = 1;
        Apply(faded);
    }
    faded_.clear();
    tracks_.clear();
}

void SeeThroughTraffic::OnLateFrame() {
    FindSubjects();
    for (const Subject& subject : subjects_) {
        // A rider that can crash only keeps see-through what already is.
        if (!subject.entering && faded_.empty()) continue;
        // By the boxes alone: what the subject may come into is then judged by the vehicle's own shape.
        std::array<Ref<Collider>, kMostNearby> nearby;
        const int count =
            PhysicsSystem::Current().InBounds(subject.Lookout(), nearby, Layers(), Triggers::Ignore, SinceLastStep());
        for (const Ref<Collider>& collider : std::span(nearby).first(static_cast<size_t>(count))) {
            if (collider->WorldVolume().kind != Volume::Kind::Plane) Judge(subject, *collider);
        }
    }

    const float regain = Time::Delta() / kFadeBack;
    std::erase_if(faded_, [regain](Faded& faded) {
        const bool shown = faded.vehicle && faded.vehicle->ActiveInHierarchy();
        // See-through at once, however quick the approach; opaque again over time, however quick the parting.
        faded.opacity = !shown ? 1 : std::min(faded.target, faded.opacity + regain);
        faded.target = 1;
        Apply(faded);
        return faded.opacity >= 1;
    });
}

Bounds SeeThroughTraffic::Subject::Lookout() const {
    // What it is in, however crowded the road is, and then what it may come into soon.
    const float reach = Length(shape.Extents()) + (Length(velocity) + kTrafficSpeed) * kWarning;
    return {Vec3(shape.center), Vec3(reach)};
}

void SeeThroughTraffic::Judge(const Subject& subject, const Collider& collider) {
    const Rigidbody* body = collider.Body();
    const Vec3 closing = subject.velocity - (body ? body->velocity : kZero);
    const float seconds = SecondsUntilInside(collider.WorldVolume(), subject.shape, closing);
    if (subject.entering || (seconds == 0 && SeeThrough(collider.Owner()))) {
        FadeTowards(collider.Owner(), OpacityAhead(seconds, subject.inside));
    }
}

void SeeThroughTraffic::FindSubjects() {
    std::swap(tracks_, lastTracks_);
    tracks_.clear();
    subjects_.clear();
    for (const Camera* camera : Camera::All()) {
        if (camera->orthographic || !(camera->cullingMask & Layers())) continue;
        AddSubject(camera->Owner(), {.center = camera->Owner().PrecisePosition(), .radius = NearReach(*camera)});
        subjects_.back().inside = kHidden;
    }
    // A rider goes through vehicles while its crash collider is off. Once it is on again, the rider may still be in one
    // until the crash, but it goes into none, however close it passes.
    const GameState& state = GameState::i();
    for (const Player* rider : {state.Player.Get(), state.Opponent.Get()}) {
        const Collider* body = rider && rider->IsAlive() ? rider->CrashCollider().Get() : nullptr;
        if (body) AddSubject(rider->Owner(), body->WorldVolume(), !body->ActiveAndEnabled());
    }
}

void SeeThroughTraffic::AddSubject(const Object& object, const Volume& shape, bool entering) {
    const PreciseVec3& position = object.PrecisePosition();
    Vec3 velocity = kZero;
    const auto last = std::ranges::find(lastTracks_, object.Id(), &Track::id);
    if (last != lastTracks_.end() && Time::Delta() > 0) {
        velocity = Vec3(position - last->position) / Time::Delta();
        if (Length(velocity) > kFastest) velocity = kZero;
    }
    tracks_.push_back({object.Id(), position});
    subjects_.push_back({shape, velocity, entering});
}

bool SeeThroughTraffic::SeeThrough(const Object& vehicle) const {
    return std::ranges::any_of(faded_, [&](const Faded& each) { return each.vehicle.Get() == &vehicle; });
}

void SeeThroughTraffic::FadeTowards(Object& vehicle, float opacity) {
    if (opacity >= 1) return;
    auto faded = std::ranges::find(faded_, &vehicle, [](const Faded& each) { return each.vehicle.Get(); });
    if (faded == faded_.end()) {
        faded = faded_.insert(faded_.end(), {.vehicle = vehicle});
        for (Renderer* renderer : vehicle.GetAllInChildren<Renderer>(Search::IncludeInactive)) {
            faded->renderers.emplace_back(renderer);
        }
    }
    faded->target = std::min(faded->target, opacity);
}

void SeeThroughTraffic::Apply(Faded& faded) {
    const int group = faded.vehicle && faded.opacity < 1 ? faded.vehicle->Id() : 0;
    for (Renderer* renderer : faded.renderers) {
        if (!renderer) continue;
        renderer->opacity = faded.opacity;
        renderer->seeThroughGroup = group;
    }
}

}  // namespace velo
