#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"

namespace velo {

/// What lies beyond the ends of a curve, a path or a clip.
enum class Wrap { Clamp, Loop, PingPong };

/// `time` brought into 0..length.
float Wrapped(float time, float length, Wrap wrap);

/// A smooth function through keys: `Curve slide{{0, 0}, {0.6f, 1.1f}, {1, 1}};`. A key without tangents gets ones that
/// never overshoot its neighbours, and that are level at the two ends. An empty curve is 0 everywhere.
template <class Value>
class BasicCurve {
public:
    struct Key {
        float time = 0;
        Value value{};
        std::optional<Value> inTangent;   ///< Change for each unit of time.
        std::optional<Value> outTangent;  ///< The same as `inTangent` unless it is given.
    };

    BasicCurve() = default;
    BasicCurve(std::initializer_list<Key> keys, Wrap wrap = Wrap::Clamp);
    /// Straight lines between the keys.
    static BasicCurve Linear(std::initializer_list<Key> keys, Wrap wrap = Wrap::Clamp);

    /// Takes the place of a key at the same time.
    void AddKey(const Key& key);
    Value Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

    Wrap wrap = Wrap::Clamp;

private:
    Value Slope(size_t from) const;
    Value AutomaticTangent(size_t index) const;

    std::vector<Key> keys_;
};

using Curve = BasicCurve<float>;
using Curve3 = BasicCurve<Vec3>;

}  // namespace velo
