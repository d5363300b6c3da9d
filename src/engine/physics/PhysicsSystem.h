#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/ContactTracker.h"
#include "engine/scene/System.h"

namespace velo {

class Dynamics;
class Joint;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a ray or a sphere check sees trigger colliders.
enum class Triggers { Include, Ignore };

/// What a query between physics steps may know of where the colliders are: nothing, so that each is brought up to
/// date; or that none has moved further than this many units since the last step (drawn between that step's place and
/// the one before, say), so that the boxes of that step, widened by it, leave out what is far at the cost of a look. A
/// collider that jumps further between steps is found from the next step on.
struct AfterStep {
    float movedAtMost = -1;
};

/// Simulates the bodies and reports their contacts, once in each fixed step. The same scene always gives the same
/// events in the same order. Queries need no step: they see every enabled collider where it stands right now.
class PhysicsSystem final : public System {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    PhysicsSystem();
    ~PhysicsSystem() override;
    static PhysicsSystem& Current();

    Vec3 gravity{0, -9.81f, 0};
    int solverIterations = 10;

    /// At first every layer meets every other.
    void SeparateAllLayers() { layers_.fill(0); }
    void LetMeet(int layer, LayerMask others);
    /// Lets two colliders pass through each other for as long as they exist.
    static void IgnoreCollision(Collider& a, Collider& b);

    /// The nearest hit. A collider in which the ray begins is not hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask mask = kAllLayers,
                                      Triggers triggers = Triggers::Include) const;
    /// Fills `hits` with the nearest hits, nearest first, and gives their number.
    int RaycastAll(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = kUnlimited,
                   LayerMask mask = kAllLayers, Triggers triggers = Triggers::Include) const;
    /// Whether anything touches the sphere.
    bool CheckSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                     Triggers triggers = Triggers::Include) const;
    /// Fills `found` with colliders that touch `shape`, in no particular order, and gives their number.
    int Overlap(const Volume& shape, std::span<Ref<Collider>> found, LayerMask mask = kAllLayers,
                Triggers triggers = Triggers::Include, AfterStep since = {}) const;
    /// Fills `found` with colliders whose boxes meet `bounds`, in no particular order, and gives their number: a cheap
    /// first look, before any exact one, that leaves out most of what is far.
    int InBounds(const Bounds& bounds, std::span<Ref<Collider>> found, LayerMask mask = kAllLayers,
                 Triggers triggers = Triggers::Include, AfterStep since = {}) const;
    /// How far the collider reaches into the solid collider on `mask` that it overlaps most deeply, measured where they
    /// stand now: the least distance that would part them. 0 when it overlaps none.
    float DeepestOverlap(const Collider& collider, LayerMask mask) const;

    void Simulate(float step) override;

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;

    void Add(Collider& collider) { broadPhase_.Add(collider); }
    template <class Visitor>
    void ForEachNear(const Bounds& bounds, AfterStep since, Visitor&& visit) const;
    void MoveBodies(float step);
    /// The touches that move nothing: triggers, and placed bodies among themselves and with scenery.
    void FindOverlaps();

    static inline PhysicsSystem* current_ = nullptr;

    LayerMatrix layers_;
    BroadPhase broadPhase_;
    ContactTracker contacts_;
    std::unique_ptr<Dynamics> dynamics_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Ref<Joint>> joints_;
    std::vector<Rigidbody*> simulated_;
};

}  // namespace velo
