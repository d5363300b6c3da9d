#pragma once

#include <span>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"

namespace velo {

/// Moves the simulated bodies through one step with Bullet's solver. For this folder's source files only.
///
/// Bullet's objects are made afresh from the components in each step, in storage that is kept. So there is no second
/// copy of the scene to keep up to date, whatever the game moves, scales, re-parents or switches.
class Dynamics {
public:
    struct Input {
        std::span<Rigidbody* const> bodies;  ///< Parents before their children.
        std::span<const Ref<Joint>> joints;
        std::span<const ColliderPair> pairs;
        const BroadPhase& colliders;
        Vec3 gravity;
        int iterations;
        float step;
    };

    Dynamics();

    /// Whether the pair is one that `Step` keeps apart, and reports.
    static bool Solves(const ColliderPair& pair);
    void Step(const Input& input, ContactTracker& contacts);

private:
    /// How a body's volume is spread, in its object's frame.
    struct Spread {
        float volume = 0;
        Vec3 sum, squares;

        Vec3 Center() const { return volume > 0 ? sum / volume : kZero; }
    };
    /// One collider of a pair, with its shape in its body's frame.
    struct Side {
        btRigidBody* body;
        Volume shape;

        Volume InWorld() const;
    };
    struct Pair {
        const ColliderPair* colliders;
        Side first, second;
        bool posed = false;  ///< A posed bone is one of the two.
        bool reported = false;
    };
    struct Link {
        const Joint* joint;
        btGeneric6DofSpring2Constraint constraint;
    };

    void LoadBodies(const Input& input);
    void LoadJoints(const Input& input);
    void LoadPairs(const Input& input);
    btRigidBody& Find(const Rigidbody* body);
    /// The solver's stand-in for a driven placed body, made once in a step.
    btRigidBody& Carrier(const Rigidbody& driven);

    /// Moves the stand-ins of driven bodies on at their velocities, back to where the step began for a negative time.
    /// What they carry then meets them where they are at each moment of the step, and is not left inside them at its
    /// end.
    void DriveCarriers(float time);
    void Accelerate(const Input& input, float time);
    void Collide(ContactTracker& contacts);
    void Solve(const Input& input, float time);
    void ProjectJoints();
    void StoreBodies(const Input& input);

    btSequentialImpulseConstraintSolver solver_;
    btRigidBody fixed_;  ///< Stands for all scenery and every placed body.
    std::vector<Spread> spreads_;
    std::vector<btRigidBody> bodies_;
    std::vector<btRigidBody> driven_;  ///< Placed bodies that move at a velocity given by the game.
    std::vector<const Rigidbody*> drivenSources_;
    std::vector<Link> links_;
    std::vector<Pair> pairs_;
    std::vector<btPersistentManifold> manifolds_;
    // The same again, as the solver takes them.
    std::vector<btCollisionObject*> bodyList_;
    std::vector<btTypedConstraint*> constraintList_;
    std::vector<btPersistentManifold*> manifoldList_;
};

}  // namespace velo
