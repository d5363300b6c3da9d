/*
 * Runs the physics step and answers spatial queries over one shared broad phase. In a step,
 * `Dynamics` moves the simulated bodies and records the touches it solves, then `FindOverlaps`
 * records the rest; both write to `contacts_`, which is delivered last. Queries change nothing:
 * they walk the colliders, filter them with `Seen` and write into the caller's span, whose size
 * caps the result.
 */
#include "engine/physics/PhysicsSystem.h"

#include <stdexcept>

#include "engine/physics/Dynamics.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

// A root has depth 0 and its child 1, so sorting by depth puts parents first.
int Depth(const Object& object) { return object.Parent() ? Depth(*object.Parent()) + 1 : 0; }

bool Seen(const Collider& collider, LayerMask mask, Triggers triggers) {
    if (!(mask & MaskOf(collider.Owner().Layer())) || (collider.isTrigger && triggers == Triggers::Ignore))
        return false;
    const Rigidbody* body = collider.Body();
    // Scenery has no body and passes; a body can hide all its colliders at once.
    return !body || body->detectCollisions;
}

Vec3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.Body();
    return body && (body->Simulated() || body->Posed()) ? body->velocity : kZero;
}

Vec3 CarrierVelocity(const Rigidbody& posed) {
    for (const Object* above = posed.Owner().Parent(); above; above = above->Parent()) {
        if (const Rigidbody* body = above->Get<Rigidbody>(); body && body->Simulated()) return body->velocity;
    }
    return kZero;
}

}  // namespace

PhysicsSystem::PhysicsSystem() : dynamics_(std::make_unique<Dynamics>()) {
    layers_.fill(kAllLayers);
    current_ = this;
}

// Defined here because `unique_ptr` needs the complete `Dynamics` to delete it.
PhysicsSystem::~PhysicsSystem() { current_ = nullptr; }

PhysicsSystem& PhysicsSystem::Current() {
    if (!current_) throw std::logic_error("the world has no PhysicsSystem");
    return *current_;
}

void PhysicsSystem::LetMeet(int layer, LayerMask others) {
    // Keeps the matrix symmetric: for layer 2 and a mask of layer 5, row 5 gains layer 2 here and
    // row 2 gains layer 5 below.
    for (int other = 0; other < std::ssize(layers_); ++other) {
        if (others & MaskOf(other)) layers_[other] |= MaskOf(layer);
    }
    layers_.at(layer) |= others;
}

void PhysicsSystem::IgnoreCollision(Collider& a, Collider& b) {
    a.ignored_.emplace_back(b);
    b.ignored_.emplace_back(a);
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                 Triggers triggers) const {
    RaycastHit hit;
    // One slot is enough, since `RaycastAll` lets a nearer hit push out a farther one.
    return RaycastAll(ray, {&hit, 1}, maxDistance, mask, triggers) > 0 ? std::optional(hit) : std::nullopt;
}

int PhysicsSystem::RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask,
                              Triggers triggers) const {
    size_t count = 0;
    broadPhase_.ForEachCollider([&](Collider& collider) {
        if (!Seen(collider, mask, triggers)) return;
        const auto hit = Intersect(collider.WorldVolume(), ray);
        if (!hit || hit->distance > maxDistance) return;
        // The first `count` hits stay sorted, and an equal distance goes after the earlier one.
        // With two slots holding 3 and 7, a hit at 5 takes the place of the 7, and one at 9 finds
        // its place at the end and is dropped. An empty span drops everything.
        const auto place = std::ranges::upper_bound(hits.first(count), hit->distance, {}, &RaycastHit::distance);
        if (place == hits.end()) return;
        count = std::min(count + 1, hits.size());
        std::shift_right(place, hits.first(count).end(), 1);
        *place = {collider, ray.PointAt(hit->distance), hit->normal, hit->distance};
    });
    return static_cast<int>(count);
}

bool PhysicsSystem::CheckSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) const {
    Ref<Collider> any;
    return Overlap({.center = center, .radius = radius}, {&any, 1}, mask, triggers) > 0;
}

template <class Visitor>
void PhysicsSystem::ForEachNear(const Bounds& bounds, AfterStep since, Visitor&& visit) const {
    // The default of -1 promises nothing about movement, so every collider is visited.
    if (since.movedAtMost < 0) return broadPhase_.ForEachCollider(visit);
    broadPhase_.ForEachColliderNear(bounds, since.movedAtMost, visit);
}

int PhysicsSystem::Overlap(const Volume& shape, std::span<Ref<Collider>> found, LayerMask mask, Triggers triggers,
                           AfterStep since) const {
    const Bounds bounds{Vec3(shape.center), shape.Extents()};
    size_t count = 0;
    ForEachNear(bounds, since, [&](Collider& collider) {
        if (count == found.size() || !Seen(collider, mask, triggers)) return;
        // The box test comes first to spare most colliders the exact one.
        if (collider.WorldBounds().Intersects(bounds) && FindContacts(shape, collider.WorldVolume(), 0).count > 0) {
            found[count++] = collider;
        }
    });
    return static_cast<int>(count);
}

int PhysicsSystem::InBounds(const Bounds& bounds, std::span<Ref<Collider>> found, LayerMask mask, Triggers triggers,
                            AfterStep since) const {
    size_t count = 0;
    ForEachNear(bounds, since, [&](Collider& collider) {
        if (count < found.size() && Seen(collider, mask, triggers) && collider.WorldBounds().Intersects(bounds)) {
            found[count++] = collider;
        }
    });
    return static_cast<int>(count);
}

float PhysicsSystem::DeepestOverlap(const Collider& collider, LayerMask mask) const {
    float deepest = 0;
    broadPhase_.ForEachCollider([&](const Collider& other) {
        if (&other == &collider || !Seen(other, mask, Triggers::Ignore)) return;
        if (!collider.WorldBounds().Intersects(other.WorldBounds())) return;
        const Manifold manifold = FindContacts(collider.WorldVolume(), other.WorldVolume(), 0);
        for (const Manifold::Point& point : std::span(manifold.points.data(), manifold.count)) {
            // Distances are negative inside, so a point at -0.3 gives a depth of 0.3, and starting
            // from 0 keeps separated points out.
            deepest = std::max(deepest, -point.distance);
        }
    });
    return deepest;
}

void PhysicsSystem::Simulate(float step) {
    // An empty reference is dropped before it is followed. For the others the assignment clears
    // `listed_` as they leave, which lets `OnEnable` list a joint again.
    const auto leaves = [](const auto& listed) { return !listed || !(listed->listed_ = listed->ActiveAndEnabled()); };
    std::erase_if(bodies_, leaves);
    std::erase_if(joints_, leaves);

    MoveBodies(step);
    for (Rigidbody* body : bodies_) {
        // Cleared only after the move, because `Accelerate` applies the same force and torque in
        // each substep. This also happens when no body is simulated.
        body->force_ = body->torque_ = kZero;
        // The solver does not move a posed bone, so it takes its carrier's new velocity, which
        // `VelocityOf` then reads for the overlaps.
        if (body->Posed()) body->velocity = CarrierVelocity(*body);
    }
    FindOverlaps();
    contacts_.Deliver();
}

void PhysicsSystem::MoveBodies(float step) {
    simulated_.clear();
    for (Rigidbody* body : bodies_) {
        if (body->Simulated()) simulated_.push_back(body);
    }
    if (simulated_.empty()) return;
    // `StoreBodies` writes poses back in this order, parents before children. The id settles equal
    // depths, so the result does not hang on the order of `bodies_`.
    std::ranges::sort(simulated_, {},
                      [](const Rigidbody* body) { return std::pair(Depth(body->Owner()), body->Owner().Id()); });
    dynamics_->Step(
        {simulated_, joints_, broadPhase_.FindPairs(layers_, step), broadPhase_, gravity, solverIterations, step},
        contacts_);
}

void PhysicsSystem::FindOverlaps() {
    for (const ColliderPair& pair : broadPhase_.FindPairs(layers_, 0)) {
        // `Collide` has already reported these if they touched, and a pair may be added only once
        // in a step.
        if (Dynamics::Solves(pair)) continue;
        const Manifold manifold = FindContacts(pair.first->WorldVolume(), pair.second->WorldVolume(), 0);
        if (manifold.count > 0) contacts_.Add(pair, manifold, VelocityOf(*pair.second) - VelocityOf(*pair.first));
    }
}

}  // namespace velo
