#include "engine/physics/Dynamics.h"

#include "engine/physics/BulletMath.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

constexpr float kLongestSubstep = 0.005f;
constexpr float kSweptStride = 0.25f;  ///< How far a swept body may go in one substep.
constexpr int kMostSubsteps = 16;
/// Surfaces this close count as touching, so that what rests on something does not keep hitting it.
constexpr float kContactMargin = 0.02f;
/// A body that finds itself deep inside something eases out, and is not shot out.
constexpr float kDeepestContact = 0.15f;
/// The share of a contact's depth that the split impulse takes out in a substep.
constexpr float kPushShare = 0.2f;
constexpr double kFastestSpin = 20;  ///< Radians a second.
/// Inertia for each unit of mass. Fingers and toes with their true inertia would shake a chain of joints apart.
constexpr float kLeastInertia = 0.02f;

/// 1 for each free axis of three, and 0 for each frozen one.
btVector3 FreeAxes(Freeze constraints, Freeze x) {
    const auto free = [&](int axis) { return Includes(constraints, Freeze(static_cast<int>(x) << axis)) ? 0. : 1.; };
    return {free(0), free(1), free(2)};
}

Volume Transformed(Volume shape, const btTransform& transform) {
    shape.center = FromBullet(transform * ToBullet(shape.center));
    shape.axes = FromBullet(transform.getBasis()) * shape.axes;
    return shape;
}

/// `side` is 1 if only the first of the pair can be pushed, -1 if only the second, else 0. What is deep inside a car
/// leaves through its roof even if its floor is nearer, or it would be wedged into the road.
Vec3 WayOut(const Manifold::Point& point, float side) {
    return point.distance < -kDeepestContact && point.normal.y * side < -0.5f ? -point.normal : point.normal;
}

int SubstepCount(const Dynamics::Input& input) {
    int count = CeilToInt(input.step / kLongestSubstep - 0.01f);
    for (const Rigidbody* body : input.bodies) {
        if (body->swept) count = std::max(count, CeilToInt(Length(body->velocity) * input.step / kSweptStride));
    }
    return std::clamp(count, 1, kMostSubsteps);
}

/// The simulated body that moves the collider's body: itself, or for a posed bone the body that carries it.
const Rigidbody* Mover(const Rigidbody* body) {
    if (!body || body->Simulated()) return body;
    if (!body->Posed()) return nullptr;
    for (const Object* above = body->Owner().Parent(); above; above = above->Parent()) {
        if (const Rigidbody* carrier = above->Get<Rigidbody>(); carrier && carrier->Simulated()) return carrier;
    }
    return nullptr;
}

/// A placed body that the game drives along, as traffic is, at the velocity it gives the body.
bool Driven(const Rigidbody* body) {
    return body && !body->Simulated() && !body->Posed() && !body->isKinematic && body->velocity != kZero &&
           body->ActiveAndEnabled();
}

}  // namespace

Dynamics::Dynamics() : fixed_(0, nullptr, nullptr) {}

Volume Dynamics::Side::InWorld() const { return Transformed(shape, body->getWorldTransform()); }

bool Dynamics::Solves(const ColliderPair& pair) {
    // A posed bone is kept out of what it meets by its carrier, so that an animated body cannot fly into a car.
    const Rigidbody *first = Mover(pair.first->Body()), *second = Mover(pair.second->Body());
    return !pair.first->isTrigger && !pair.second->isTrigger && (first || second) && first != second;
}

btRigidBody& Dynamics::Find(const Rigidbody* body) { return body && body->slot_ >= 0 ? bodies_[body->slot_] : fixed_; }

btRigidBody& Dynamics::Carrier(const Rigidbody& driven) {
    const auto known = std::ranges::find(drivenSources_, &driven);
    if (known != drivenSources_.end()) return driven_[static_cast<size_t>(known - drivenSources_.begin())];

    // Bullet's solver takes a kinematic body's velocity into its contacts and never changes it. The game has already
    // driven the body to where it stands at the end of the step; the stand-in goes the same way through the step.
    const Object& object = driven.Owner();
    btRigidBody& body = driven_.emplace_back(0, nullptr, nullptr);
    body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setWorldArrayIndex(static_cast<int>(drivenSources_.size()));
    body.setWorldTransform(ToBullet(glm::mat3_cast(object.Rotation()), object.PrecisePosition()));
    body.setLinearVelocity(ToBullet(driven.velocity));
    drivenSources_.push_back(&driven);
    return body;
}

void Dynamics::Step(const Input& input, ContactTracker& contacts) {
    LoadBodies(input);
    LoadJoints(input);
    LoadPairs(input);
    const int substeps = SubstepCount(input);
    const float time = input.step / static_cast<float>(substeps);
    DriveCarriers(-input.step);
    for (int substep = 0; substep < substeps; ++substep) {
        Accelerate(input, time);
        Collide(contacts);
        Solve(input, time);
        DriveCarriers(time);
    }
    ProjectJoints();
    StoreBodies(input);
}

void Dynamics::LoadBodies(const Input& input) {
    int slot = 0;
    for (Rigidbody* body : input.bodies) body->slot_ = slot++;

    spreads_.assign(input.bodies.size(), {});
    input.colliders.ForEachCollider([this](const Collider& collider) {
        const Rigidbody* body = collider.Body();
        if (!body || body->slot_ < 0 || collider.isTrigger) return;
        const Object& object = body->Owner();
        const btTransform frame = ToBullet(glm::mat3_cast(object.Rotation()), object.PrecisePosition());
        const Volume shape = Transformed(collider.WorldVolume(), frame.inverse());
        // Each collider counts as the box around it.
        const Vec3 half = shape.Extents(), center = shape.center;
        const float volume = half.x * half.y * half.z;
        Spread& spread = spreads_[body->slot_];
        spread.volume += volume;
        spread.sum += volume * center;
        spread.squares += volume * (center * center + half * half / 3.f);
    });

    bodies_.clear();
    bodyList_.clear();
    bodies_.reserve(input.bodies.size());
    for (const Rigidbody* source : input.bodies) {
        const Spread& spread = spreads_[source->slot_];
        const Vec3 center = spread.Center();
        const Vec3 variance = spread.volume > 0 ? spread.squares / spread.volume - center * center : Vec3{0.1f};
        const Vec3 inertia = glm::max(Dot(variance, kOne) - variance, kLeastInertia) * source->mass;
        const Mat3 axes = glm::mat3_cast(source->Owner().Rotation());

        btRigidBody& body = bodies_.emplace_back(source->mass, nullptr, nullptr, ToBullet(inertia));
        body.setFlags(0);
        body.setLinearFactor(FreeAxes(source->constraints, Freeze::PositionX));
        body.setAngularFactor(FreeAxes(source->constraints, Freeze::RotationX));
        body.setCenterOfMassTransform(ToBullet(axes, source->Owner().PrecisePosition() + PreciseVec3(axes * center)));
        body.setLinearVelocity(ToBullet(source->velocity * Clamp01(1 - source->drag * input.step)));
        body.setAngularVelocity(ToBullet(source->angularVelocity * Clamp01(1 - source->angularDrag * input.step)));
        bodyList_.push_back(&body);
    }
}

void Dynamics::LoadJoints(const Input& input) {
    links_.clear();
    constraintList_.clear();
    links_.reserve(input.joints.size());
    for (const Joint* joint : input.joints) {
        if (!joint->body_ || !joint->connectedBody) continue;
        btRigidBody &own = Find(joint->body_), &other = Find(joint->connectedBody);
        if (&own == &other) continue;

        const Object &object = joint->Owner(), &above = joint->connectedBody->Owner();
        const btTransform ownFrame =
            ToBullet(glm::mat3_cast(object.Rotation()) * joint->Frame(), object.PrecisePosition());
        const btTransform restFrame =
            ToBullet(glm::mat3_cast(above.Rotation() * joint->restRotation_) * joint->Frame(),
                     above.PrecisePosition() + PreciseVec3(above.Basis() * joint->connectedAnchor_));
        links_.push_back({joint,
                          {other, own, other.getWorldTransform().inverseTimes(restFrame),
                           own.getWorldTransform().inverseTimes(ownFrame)}});

        // Bullet measures these angles the other way round.
        auto& constraint = links_.back().constraint;
        const Joint::Limits& limits = joint->limits;
        constraint.setAngularLowerLimit(ToBullet(-glm::radians(Vec3{limits.maxBend, limits.twist, limits.swing})));
        constraint.setAngularUpperLimit(ToBullet(glm::radians(Vec3{-limits.minBend, limits.twist, limits.swing})));
        for (int turn = 3; turn < 6; ++turn) {
            constraint.enableMotor(turn, joint->friction > 0);
            constraint.setMaxMotorForce(turn, joint->friction * joint->body_->mass);
        }
        constraintList_.push_back(&constraint);
    }
}

void Dynamics::LoadPairs(const Input& input) {
    const auto side = [this](const Collider& collider) {
        const Rigidbody* source = collider.Body();
        btRigidBody& body = Driven(source) ? Carrier(*source) : Find(Mover(source));
        return Side{&body, Transformed(collider.WorldVolume(), body.getWorldTransform().inverse())};
    };
    pairs_.clear();
    drivenSources_.clear();
    driven_.clear();
    driven_.reserve(2 * input.pairs.size());  // Sides hold on to them.
    for (const ColliderPair& pair : input.pairs) {
        if (!Solves(pair)) continue;
        const Rigidbody *first = pair.first->Body(), *second = pair.second->Body();
        const bool posed = (first && first->Posed()) || (second && second->Posed());
        pairs_.push_back({&pair, side(*pair.first), side(*pair.second), posed});
    }
}

void Dynamics::DriveCarriers(float time) {
    for (btRigidBody& carrier : driven_) carrier.translate(carrier.getLinearVelocity() * time);
}

void Dynamics::Accelerate(const Input& input, float time) {
    for (const Rigidbody* source : input.bodies) {
        btRigidBody& body = Find(source);
        const Vec3 acceleration = source->force_ / source->mass + (source->useGravity ? input.gravity : kZero);
        body.setLinearVelocity((body.getLinearVelocity() + ToBullet(acceleration * time)) * body.getLinearFactor());
        btVector3 spin = body.getAngularVelocity() + body.getInvInertiaTensorWorld() * ToBullet(source->torque_ * time);
        if (spin.length() > kFastestSpin) spin *= kFastestSpin / spin.length();
        body.setAngularVelocity(spin * body.getAngularFactor());
    }
}

void Dynamics::Collide(ContactTracker& contacts) {
    manifolds_.clear();
    manifoldList_.clear();
    manifolds_.reserve(pairs_.size());
    for (Pair& pair : pairs_) {
        const Volume first = pair.first.InWorld(), second = pair.second.InWorld();
        const Bounds around{first.center - second.center, first.Extents() + kContactMargin};
        if (!around.Intersects({kZero, second.Extents()})) continue;
        const Manifold found = FindContacts(first, second, kContactMargin);
        if (found.count == 0) continue;

        const btRigidBody &a = *pair.first.body, &b = *pair.second.body;
        if (!std::exchange(pair.reported, true)) {
            contacts.Add(*pair.colliders, found, FromBullet(b.getLinearVelocity() - a.getLinearVelocity()));
        }
        const PhysicsMaterial &one = pair.colliders->first->material, &two = pair.colliders->second->material;
        btPersistentManifold& manifold = manifolds_.emplace_back(&a, &b, 0, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        const auto placed = [this](const btRigidBody& body) { return &body == &fixed_ || body.isKinematicObject(); };
        const float movingSide = placed(b) ? 1 : placed(a) ? -1 : 0;
        // A vehicle that drives on would carry what is inside it along, and an animated body would be seen flying
        // inside what it met: both leave at once. The split impulse moves a body out without giving it speed, by its
        // share of the depth in each substep; given the depth over that share, the body is out in one.
        const bool atOnce = pair.posed || a.isKinematicObject() || b.isKinematicObject();
        const auto depth = [atOnce](float distance) {
            return atOnce ? std::min(distance, distance / kPushShare) : std::max(distance, -kDeepestContact);
        };
        for (const Manifold::Point& point : std::span(found.points.data(), found.count)) {
            btManifoldPoint contact({0, 0, 0}, {0, 0, 0}, ToBullet(WayOut(point, movingSide)), depth(point.distance));
            contact.m_positionWorldOnB = ToBullet(point.position);
            contact.m_positionWorldOnA = ToBullet(point.position + PreciseVec3(point.normal * point.distance));
            contact.m_combinedFriction = (one.friction + two.friction) / 2;
            contact.m_combinedRestitution = (one.bounce + two.bounce) / 2;
            manifold.addManifoldPoint(contact);
        }
        manifoldList_.push_back(&manifold);
    }
}

void Dynamics::Solve(const Input& input, float time) {
    btContactSolverInfo info;
    info.m_timeStep = time;
    info.m_numIterations = input.iterations;
    info.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_splitImpulsePenetrationThreshold = -kContactMargin;
    info.m_erp2 = kPushShare;
    info.m_restitutionVelocityThreshold = 2;
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    solver_.solveGroup(bodyList_.data(), count(bodyList_), manifoldList_.data(), count(manifoldList_),
                       constraintList_.data(), count(constraintList_), info, nullptr, nullptr);
    for (btRigidBody& body : bodies_) {
        btTransform next;
        body.predictIntegratedTransform(time, next);
        body.setCenterOfMassTransform(next);
    }
}

void Dynamics::ProjectJoints() {
    // Joints are listed as they were enabled, parents first, so a whole limb follows.
    for (auto& [joint, constraint] : links_) {
        btRigidBody& body = constraint.getRigidBodyB();
        if (!joint->projection || &body == &fixed_) continue;
        const btVector3 gap =
            constraint.getRigidBodyA().getWorldTransform() * constraint.getFrameOffsetA().getOrigin() -
            body.getWorldTransform() * constraint.getFrameOffsetB().getOrigin();
        if (gap.length() > joint->projectionDistance)
            body.translate(gap * (1 - joint->projectionDistance / gap.length()));
    }
}

void Dynamics::StoreBodies(const Input& input) {
    for (Rigidbody* target : input.bodies) {
        const btRigidBody& body = Find(target);
        const btTransform& pose = body.getWorldTransform();
        target->Owner().SetPrecisePosition(FromBullet(pose * ToBullet(-spreads_[target->slot_].Center())));
        target->Owner().SetRotation(glm::quat_cast(FromBullet(pose.getBasis())));
        target->velocity = FromBullet(body.getLinearVelocity());
        target->angularVelocity = FromBullet(body.getAngularVelocity());
        target->slot_ = -1;
    }
}

}  // namespace velo
