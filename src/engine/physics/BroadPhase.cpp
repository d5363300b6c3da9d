/*
 * Keeps a list of enabled colliders and turns it into the pairs worth a closer test. FindPairs
 * drops outdated entries, refreshes and sorts the boxes by where they begin along z, sweeps over
 * them, and sorts the pairs it finds by key. An entry counts only while its serial matches its
 * collider's, so disabling a collider needs no search here.
 */
#include "engine/physics/BroadPhase.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace velo {
namespace {

/// Room for what a simulated body does in a step beside flying straight: turning, falling, being pulled by a joint.
constexpr float kSimulatedSlack = 0.5f;

}  // namespace

void BroadPhase::Add(Collider& collider) {
    // Menus switch their colliders while the game is paused, when no sweep clears the list.
    if (entries_.size() == entries_.capacity()) {
        std::erase_if(entries_, [](const Entry& e) { return !e.Current(); });
        // The erase may have taken swept entries, so the old count no longer marks where they end.
        // Zero only costs queries their shortcut, as each box is still tested.
        swept_ = 0;
    }
    // Counts from 1, since 0 marks a disabled collider. A collider enabled again gets a new
    // serial, which outdates its earlier entry.
    collider.serial_ = ++lastSerial_;
    entries_.push_back({collider, collider.serial_});
}

void BroadPhase::Update(Entry& entry, const LayerMatrix& layers, float lookAhead) {
    const Collider& collider = *entry.collider;
    // Body() also brings the collider up to date, so it must come before `extents_` and `shape_`
    // are read directly.
    const Rigidbody* body = collider.Body();
    const int layer = collider.Owner().Layer();
    entry.body = body;
    entry.layer = MaskOf(layer);
    // Zero takes the entry out of every pair, because both sides must accept each other.
    entry.meets = body && !body->detectCollisions ? 0 : layers[layer] & ~collider.excludedLayers;

    Vec3 reach = collider.extents_;
    // At 30 units a second and a `lookAhead` of 0.02, the box grows by 0.6 + 0.5 = 1.1 on every
    // side, whichever way the body moves.
    if (lookAhead > 0 && body && (body->Simulated() || body->Posed()))
        reach += Length(body->velocity) * lookAhead + kSimulatedSlack;
    entry.min = collider.shape_.center - PreciseVec3(reach);
    entry.max = collider.shape_.center + PreciseVec3(reach);
    entry.swept = true;
}

bool BroadPhase::MayMeet(const Entry& a, const Entry& b) {
    // Also true when neither has a body, which keeps scenery from being paired with scenery.
    if (a.body == b.body) return false;
    if (a.body && b.body && (a.body->joinedTo_ == b.body || b.body->joinedTo_ == a.body)) return false;
    const auto standsOn = [](const Entry& entry, const Entry& ground) {
        return ground.collider->shape_.kind == Volume::Kind::Plane &&
               !(entry.body && (entry.body->Simulated() || entry.body->Posed()));
    };
    if (standsOn(a, b) || standsOn(b, a)) return false;
    return std::ranges::none_of(a.collider->ignored_, [&b](const Collider* other) { return other == b.collider; });
}

std::span<const ColliderPair> BroadPhase::FindPairs(const LayerMatrix& layers, float lookAhead) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.Current(); });
    // An insertion sort, since little changes places from one step to the next.
    for (size_t index = 0; index < entries_.size(); ++index) {
        // Entries before `index` already have this step's boxes and are in order, so the new box
        // only has to sink back to its place among them.
        Update(entries_[index], layers, lookAhead);
        for (size_t at = index; at > 0 && entries_[at].min.z < entries_[at - 1].min.z; --at) {
            std::swap(entries_[at], entries_[at - 1]);
        }
    }
    swept_ = entries_.size();

    pairs_.clear();
    for (auto a = entries_.begin(); a != entries_.end(); ++a) {
        if (a->meets == 0) continue;
        // Boxes are sorted by where they begin, so the first one that starts past the end of `a`
        // ends the search.
        for (auto b = a + 1; b != entries_.end() && b->min.z <= a->max.z; ++b) {
            if (!(a->meets & b->layer) || !(b->meets & a->layer)) continue;
            if (a->min.x > b->max.x || b->min.x > a->max.x || a->min.y > b->max.y || b->min.y > a->max.y) continue;
            if (!MayMeet(*a, *b)) continue;
            // Places in the list change as things move, but serials do not, so a pair keeps its
            // key from step to step. Serials 3 and 7 give 3 in the upper half and 7 in the lower,
            // whichever was met first.
            const auto [first, second] = a->serial < b->serial ? std::pair(a, b) : std::pair(b, a);
            pairs_.push_back({first->collider, second->collider, uint64_t{first->serial} << 32 | second->serial});
        }
    }
    std::ranges::sort(pairs_, {}, &ColliderPair::key);
    return pairs_;
}

}  // namespace velo
