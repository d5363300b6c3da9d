#pragma once

#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace velo {

class Rigidbody;

/// Two surfaces that meet use the mean of each value.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounce = 0;  ///< The share of an impact's speed that comes back.
};

/// A volume that rays hit and that others touch, on its own object's layer. It belongs to the nearest `Rigidbody` on or
/// above its object; without one it is scenery. Two colliders meet only if one of them has a body.
///
/// Sizes are in the object's local space. The handlers of `Component` are called on both colliders' objects and on
/// their bodies' objects. A trigger gives enter, then stay in every later step, then exit; disabling gives no exit.
class Collider : public Component {
public:
    bool isTrigger = false;
    PhysicsMaterial material;
    /// Layers that this one collider passes through, whatever its layer otherwise meets.
    LayerMask excludedLayers = 0;

    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center) { Reshape(center_, center); }

    /// The box around it along the world's axes.
    Bounds WorldBounds() const;
    const Volume& WorldVolume() const;
    Rigidbody* Body() const;

protected:
    explicit Collider(Vec3 center) : center_(center) {}

    template <class T>
    void Reshape(T& measure, T value) {
        measure = value;
        stale_ = true;
    }

private:
    friend class BroadPhase;
    friend class ContactTracker;
    friend class PhysicsSystem;
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;

    /// Fills in the kind and the measures of a shape that stands at the collider's centre on its object's axes.
    virtual void Measure(Volume& shape, Vec3 scale) const = 0;
    void Refresh() const;

    Vec3 center_;
    std::vector<Ref<Collider>> ignored_;
    uint32_t serial_ = 0;  ///< New with each enable, and 0 while disabled. Contacts are ordered by it.

    mutable Volume shape_;
    mutable Vec3 extents_;
    mutable Ref<Rigidbody> body_;
    mutable uint64_t ancestry_ = 0;  ///< A hash of the objects that `body_` was looked for on.
    mutable uint32_t poseVersion_ = 0;
    mutable bool stale_ = true;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = {}) : Collider(center), size_(size) {}

    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size) { Reshape(size_, size); }

private:
    void Measure(Volume& shape, Vec3 scale) const override;

    Vec3 size_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

private:
    void Measure(Volume& shape, Vec3 scale) const override;

    float radius_;
};

/// Everything within `radius` of the line between two local points.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider(Vec3 from, Vec3 to, float radius)
        : Collider((from + to) / 2.f), span_(to - from), radius_(radius) {}

private:
    void Measure(Volume& shape, Vec3 scale) const override;

    Vec3 span_;
    float radius_;
};

/// Endless solid ground below the object's local y = 0, which nothing can fall through. A scene needs only one.
/// Placed bodies stand on it all the time, and are not told that they touch it.
class PlaneCollider final : public Collider {
public:
    PlaneCollider() : Collider(kZero) {}

private:
    void Measure(Volume& shape, Vec3) const override { shape.kind = Volume::Kind::Plane; }
};

}  // namespace velo
