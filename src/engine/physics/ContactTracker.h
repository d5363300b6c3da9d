#pragma once

#include <vector>

#include "engine/physics/BroadPhase.h"

namespace velo {

/// Remembers what touched in the last step, and tells the objects what has changed.
class ContactTracker {
public:
    // Room for the busiest step of a run from the start, so that none takes from the heap.
    ContactTracker() {
        current_.reserve(128);
        previous_.reserve(128);
    }

    /// Notes that a pair touches in the running step. Once for each pair.
    void Add(const ColliderPair& pair, const Manifold& manifold, Vec3 relativeVelocity);
    /// Ends the step: all its exits, then everything else, each in the order of the pairs' keys.
    void Deliver();

private:
    struct Touch {
        uint64_t key;
        Ref<Collider> first, second;
        bool trigger;
        Vec3 relativeVelocity;  ///< Of the second to the first.
        Manifold manifold;
    };

    static const Touch* Find(const std::vector<Touch>& touches, const Touch& like);
    /// False once either collider has been switched off, even if it is on again by now.
    static bool Unbroken(const Touch& touch);
    static void TellCollision(const Touch& touch, void (Component::*handler)(const Collision&));

    std::vector<Touch> current_, previous_;
};

}  // namespace velo
