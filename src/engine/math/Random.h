#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Vector.h"

namespace velo {

/// A seeded sequence that is the same on every machine. Models, particles and sounds keep one of their own, so that
/// what is drawn or heard never changes how a run goes.
class RandomSequence {
public:
    explicit RandomSequence(uint64_t seed = 0) : state_(seed) {}

    uint32_t Next();
    /// 0..1, both ends included.
    float Value();
    float Float(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// From `min` up to but not including `top`; `min` when there is nothing between them.
    int Int(int min, int top);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();
    Vec3 OnUnitSphere();

    /// An element of a list that is not empty.
    decltype(auto) Pick(auto& list) { return std::data(list)[Int(0, static_cast<int>(std::size(list)))]; }

private:
    uint64_t state_;
};

/// The one generator of the game's rules. Assign to it to seed it.
RandomSequence& Random();

}  // namespace velo
