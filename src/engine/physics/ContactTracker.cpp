/*
 * Turns the touches of each step into enter, stay and exit calls on components. Add collects
 * touches in `current_`; Deliver then compares them with `previous_`, the touches of the step
 * before, and swaps the two lists. Both must be sorted by key while Find searches them, and a pair
 * is recognized across steps by that key.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/core/Guarded.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

template <class Argument>
void Tell(Collider& collider, void (Component::*handler)(Argument&), Argument& argument) {
    // Whether the object is active is asked just before it is told, so a handler that switches off
    // a later object silences it.
    const auto tell = [&](Object& object) {
        if (!object.ActiveInHierarchy()) return;
        object.ForEachComponent(
            [&](Component& component) { Guarded(component, [&] { (component.*handler)(argument); }); });
    };
    // Looked up before any handler runs, so one that moves the collider to another parent does not
    // change who is told.
    const Rigidbody* body = collider.Body();
    tell(collider.Owner());
    // A body on the collider's own object has been reached already and would otherwise hear the
    // event twice.
    if (body && &body->Owner() != &collider.Owner()) tell(body->Owner());
}

void TellBoth(Collider& first, Collider& second, void (Component::*handler)(Collider&)) {
    Tell(first, handler, second);
    Tell(second, handler, first);
}

}  // namespace

void ContactTracker::Add(const ColliderPair& pair, const Manifold& manifold, Vec3 relativeVelocity) {
    // One trigger is enough to make the touch a trigger touch. The answer is stored, so a handler
    // that changes `isTrigger` does not alter events still to be delivered.
    const bool trigger = pair.first->isTrigger || pair.second->isTrigger;
    current_.push_back({pair.key, pair.first, pair.second, trigger, relativeVelocity, manifold});
}

const ContactTracker::Touch* ContactTracker::Find(const std::vector<Touch>& touches, const Touch& like) {
    // A binary search, which relies on Deliver's sort. `previous_` was sorted as last step's
    // `current_`, and erasing from it keeps the order.
    const auto found = std::ranges::lower_bound(touches, like.key, {}, &Touch::key);
    // A pair that has changed between solid and trigger counts as new: the old trigger touch
    // exits, or the new one enters.
    return found != touches.end() && found->key == like.key && found->trigger == like.trigger ? &*found : nullptr;
}

bool ContactTracker::Unbroken(const Touch& touch) {
    const auto on = [](const Collider* collider, uint64_t serial) {
        // Comparing serials also catches a collider that was disabled and enabled again between
        // steps. Its old touch is dropped without an exit, and its new key makes the next touch
        // begin afresh.
        return collider && collider->serial_ == serial && (!collider->Body() || collider->Body()->detectCollisions);
    };
    // The key holds the first collider's serial in its upper 32 bits and the second's in the
    // lower.
    return on(touch.first, touch.key >> 32) && on(touch.second, touch.key & 0xFFFFFFFF);
}

void ContactTracker::TellCollision(const Touch& touch, void (Component::*handler)(const Collision&)) {
    // Lives on the stack for as long as the handlers run, with room for the most points a manifold
    // can hold. The span covers only those in use.
    std::array<ContactPoint, std::tuple_size_v<decltype(Manifold::points)>> points;
    const std::span contacts(points.data(), touch.manifold.count);
    for (size_t index = 0; index < contacts.size(); ++index) {
        contacts[index] = {touch.manifold.points[index].position, touch.manifold.points[index].normal};
    }
    const Collision forFirst{*touch.first, *touch.second, touch.relativeVelocity, contacts};
    Tell(*touch.first, handler, forFirst);

    // Both sides share the one array, so the normals may be turned only after the first side has
    // been told.
    for (ContactPoint& contact : contacts) contact.normal = -contact.normal;
    const Collision forSecond{*touch.second, *touch.first, -touch.relativeVelocity, contacts};
    Tell(*touch.second, handler, forSecond);
}

void ContactTracker::Deliver() {
    std::ranges::sort(current_, {}, &Touch::key);
    // Settled before any handler runs: one that disables a collider takes nothing away from this step's events.
    std::erase_if(previous_, [](const Touch& touch) { return !Unbroken(touch); });

    // Exits go out before any enter or stay. Solid touches end without a call.
    for (const Touch& touch : previous_) {
        if (touch.trigger && !Find(current_, touch)) TellBoth(*touch.first, *touch.second, &Component::OnTriggerExit);
    }
    for (const Touch& touch : current_) {
        // A pair found in steps 1 and 2 but not in 3 begins in 1, stays in 2 and, if a trigger,
        // exits in 3.
        const bool begins = !Find(previous_, touch);
        if (touch.trigger) {
            TellBoth(*touch.first, *touch.second, begins ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
        } else {
            TellCollision(touch, begins ? &Component::OnCollision : &Component::OnCollisionStay);
        }
    }
    // Swapping instead of copying lets both lists keep their storage. The clear then drops the
    // touches of the step before.
    std::swap(current_, previous_);
    current_.clear();
}

}  // namespace velo
