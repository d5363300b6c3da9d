/*
 * Evaluates smooth curves through keys kept in rising order of time. `AddKey` maintains that
 * order, and `Evaluate` wraps the time, finds the two keys around it and joins them with a cubic.
 * Tangents that were left out are worked out at each evaluation, so a new key also reshapes the
 * curve beside its neighbours.
 */
#include "engine/animation/Curve.h"

namespace velo {
namespace {

/// The harmonic mean keeps the curve within its keys.
float TangentBetween(float before, float after) {
    // Slopes 1 and 3 give 1.5. Slopes of opposite sign, or a level one, give 0, which flattens
    // peaks and avoids dividing by 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Vec3 TangentBetween(Vec3 before, Vec3 after) {
    return {TangentBetween(before.x, after.x), TangentBetween(before.y, after.y), TangentBetween(before.z, after.z)};
}

}  // namespace

float Wrapped(float time, float length, Wrap wrap) {
    // Keeps an empty range away from the repeating functions. For a length of 4, time 5 becomes 1
    // looped, 3 in ping-pong and 4 clamped.
    if (length <= 0) return 0;
    return wrap == Wrap::Loop       ? Repeat(time, length)
           : wrap == Wrap::PingPong ? PingPong(time, length)
                                    : Clamp(time, 0, length);
}

template <class Value>
BasicCurve<Value>::BasicCurve(std::initializer_list<Key> keys, Wrap wrap) : wrap(wrap) {
    for (const Key& key : keys) AddKey(key);
}

template <class Value>
BasicCurve<Value> BasicCurve<Value>::Linear(std::initializer_list<Key> keys, Wrap wrap) {
    BasicCurve curve(keys, wrap);
    for (size_t index = 0; index + 1 < curve.keys_.size(); ++index) {
        curve.keys_[index].outTangent = curve.keys_[index + 1].inTangent = curve.Slope(index);
    }
    return curve;
}

template <class Value>
void BasicCurve<Value>::AddKey(const Key& key) {
    auto place = std::ranges::lower_bound(keys_, key.time, {}, &Key::time);
    // Replacing a key at an equal time keeps the times distinct, so `Slope` has no zero span to
    // divide by.
    if (place == keys_.end() || place->time != key.time) place = keys_.emplace(place);
    *place = key;
    if (!key.outTangent) place->outTangent = key.inTangent;
}

template <class Value>
Value BasicCurve<Value>::Slope(size_t from) const {
    return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
}

template <class Value>
Value BasicCurve<Value>::AutomaticTangent(size_t index) const {
    const size_t last = keys_.size() - 1;
    if (index > 0 && index < last) return TangentBetween(Slope(index - 1), Slope(index));
    // A loop gives its first and last key the same tangent, so the seam is smooth.
    return wrap == Wrap::Loop ? TangentBetween(Slope(last - 1), Slope(0)) : Value{};
}

template <class Value>
Value BasicCurve<Value>::Evaluate(float time) const {
    if (keys_.size() < 2) return keys_.empty() ? Value{} : keys_.front().value;
    const float start = keys_.front().time;
    // Wrapping works from 0, so the start is taken off and put back: keys from 2 to 6, looped,
    // read time 7 as 3.
    time = start + Wrapped(time - start, keys_.back().time - start, wrap);
    // Stops at the last but one key, so that a time at the very end still has a key after it.
    size_t index = 0;
    while (index + 2 < keys_.size() && keys_[index + 1].time <= time) ++index;

    const Key &from = keys_[index], &to = keys_[index + 1];
    const Value leaving = from.outTangent ? *from.outTangent : AutomaticTangent(index);
    const Value arriving = to.inTangent ? *to.inTangent : AutomaticTangent(index + 1);
    // A Hermite cubic. Tangents are per unit of time, hence the factor `span`; their term vanishes
    // at both keys, where the curve meets the values exactly.
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t, eased = t * t * (3 - 2 * t);
    return from.value * (1 - eased) + to.value * eased + (leaving * rest - arriving * t) * (t * rest * span);
}

// The template's bodies are in this file, so a curve of another value type needs a line here.
template class BasicCurve<float>;
template class BasicCurve<Vec3>;

}  // namespace velo
