#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace velo {

/// For each layer, the layers that it meets.
using LayerMatrix = std::array<LayerMask, 32>;

/// Two colliders that may touch; `first` was enabled first.
struct ColliderPair {
    Collider* first;
    Collider* second;
    uint64_t key;  ///< Orders pairs in the same way on every run.
};

/// Lists the enabled colliders, and finds those that are near each other by sweeping along the road.
class BroadPhase {
public:
    // Enough for a crowded road, so that no step grows the lists.
    BroadPhase() {
        entries_.reserve(1024);
        pairs_.reserve(256);
    }

    void Add(Collider& collider);

    /// The pairs that may meet and whose boxes overlap, by key, until the next call. A simulated body's boxes are
    /// widened by as far as it can get in `lookAhead` seconds.
    std::span<const ColliderPair> FindPairs(const LayerMatrix& layers, float lookAhead);

    template <class Visitor>
    void ForEachCollider(Visitor&& visit) const {
        for (const Entry& entry : entries_) {
            if (entry.Current()) visit(*entry.collider);
        }
    }

    /// The colliders that may meet `bounds`: those whose boxes of the last sweep, widened by `slack`, meet it, and
    /// those enabled since. What is far costs a look at its box, or nothing when it is further along the road, and the
    /// collider is not brought up to date.
    template <class Visitor>
    void ForEachColliderNear(const Bounds& bounds, float slack, Visitor&& visit) const {
        const PreciseVec3 low = PreciseVec3(bounds.Min()) - PreciseVec3(slack);
        const PreciseVec3 high = PreciseVec3(bounds.Max()) + PreciseVec3(slack);
        for (size_t index = 0; index < entries_.size(); ++index) {
            const Entry& entry = entries_[index];
            // The swept ones come first, by where their boxes begin along the road.
            if (index < swept_ && entry.min.z > high.z) {
                index = swept_ - 1;
                continue;
            }
            if (entry.swept && (entry.max.x < low.x || entry.min.x > high.x || entry.max.y < low.y ||
                                entry.min.y > high.y || entry.max.z < low.z))
                continue;
            if (entry.Current()) visit(*entry.collider);
        }
    }

private:
    struct Entry {
        Ref<Collider> collider;
        uint32_t serial = 0;
        LayerMask layer = 0, meets = 0;
        const Rigidbody* body = nullptr;
        PreciseVec3 min, max;
        bool swept = false;  ///< Whether `min` and `max` are of a sweep.

        bool Current() const { return collider && collider->serial_ == serial; }
    };

    static void Update(Entry& entry, const LayerMatrix& layers, float lookAhead);
    static bool MayMeet(const Entry& a, const Entry& b);

    std::vector<Entry> entries_;  ///< By `min.z` as of the last sweep, and then those added since.
    size_t swept_ = 0;            ///< How many are in the order of the last sweep.
    std::vector<ColliderPair> pairs_;
    uint32_t lastSerial_ = 0;
};

}  // namespace velo
