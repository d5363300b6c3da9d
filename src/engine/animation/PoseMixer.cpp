/*
 * Gathers weighted clip samples in slots, one for each object, channel and property, and folds
 * them layer by layer into a change from the rest pose. `Add` fills a slot's sum and weight,
 * `EndLayer` moves these into its change and clears them, and `Apply` writes rest and change
 * together and clears the change. Rest is read when a slot is made, so that has to happen while
 * the object still stands in its rest pose.
 */
#include "engine/animation/PoseMixer.h"

#include "engine/scene/Object.h"

namespace velo {
namespace {

using Channel = AnimationClip::Channel;

Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat Unpack(Vec4 packed) { return {packed.w, packed.x, packed.y, packed.z}; }

// Scale is combined by multiplying, so its neutral value is 1, where positions and floats are
// added to and start from 0.
Vec4 NoChange(Channel channel) {
    return channel == Channel::Rotation ? Pack({}) : Vec4(channel == Channel::Scale ? 1 : 0);
}

// A float channel cannot be read back here. Its rest is zero, so `Apply` hands its setter the
// blended value alone.
Vec4 Read(const Object& object, Channel channel) {
    switch (channel) {
        case Channel::Position: return {object.LocalPosition(), 0};
        case Channel::Rotation: return Pack(object.LocalRotation());
        case Channel::Scale: return {object.LocalScale(), 0};
        default: return {};
    }
}

Vec4 Combine(Channel channel, Vec4 base, Vec4 change) {
    // The change stands on the right, so it turns about the axes of the base rotation.
    if (channel == Channel::Rotation) return Pack(Unpack(base) * Unpack(change));
    return channel == Channel::Scale ? base * change : base + change;
}

Vec4 Mix(Channel channel, Vec4 from, Vec4 to, float t) {
    if (channel != Channel::Rotation) return glm::mix(from, to, t);
    // A quaternion and its negative are the same rotation. Flipping one to the other's side makes
    // the mix go the short way, and mixing shortens it, hence the normalizing.
    return glm::normalize(glm::mix(from, to * Sign(glm::dot(from, to)), t));
}

Object* FindTarget(Object& root, const std::string& target) {
    if (target.empty()) return &root;
    return target.find('/') == std::string::npos ? root.FindInTree(target) : root.Child(target);
}

}  // namespace

int PoseMixer::SlotFor(Object& object, const AnimationClip::Track& track) {
    for (int index = 0; const Slot& slot : slots_) {
        // Clips that move the same channel share a slot, which is what lets them blend. Slots are
        // only ever appended, so the indices kept in bindings stay valid.
        if (slot.object == &object && slot.channel == track.channel && slot.property == track.property) return index;
        ++index;
    }
    slots_.push_back(
        {object, track.channel, track.property, track.set, Read(object, track.channel), NoChange(track.channel)});
    return static_cast<int>(slots_.size()) - 1;
}

const std::vector<int>& PoseMixer::SlotsOf(Object& root, const SharedClip& clip) {
    // Bindings are looked up by clip alone: a clip keeps the targets found under the root it was
    // first bound with.
    if (const auto bound = std::ranges::find(bindings_, clip, &Binding::clip); bound != bindings_.end())
        return bound->slots;
    Binding& binding = bindings_.emplace_back(Binding{clip});
    for (const AnimationClip::Track& track : clip->Tracks()) {
        Object* target = FindTarget(root, track.target);
        binding.slots.push_back(target ? SlotFor(*target, track) : -1);
    }
    return binding.slots;
}

void PoseMixer::Hold(Object& bone) {
    SlotFor(bone, {.channel = Channel::Position});
    SlotFor(bone, {.channel = Channel::Rotation});
}

void PoseMixer::Add(Object& root, const SharedClip& clip, float time, float weight) {
    if (!clip || weight <= 0) return;
    const std::vector<int>& slots = SlotsOf(root, clip);
    for (size_t index = 0; index < slots.size(); ++index) {
        if (slots[index] < 0) continue;
        Slot& slot = slots_[slots[index]];
        Vec4 value{clip->Tracks()[index].curve.Evaluate(time), 0};
        if (slot.channel == Channel::Rotation) {
            value = Pack(Euler(Vec3(value)));
            // Keeps samples of nearly equal rotations from cancelling out. The first one meets an
            // empty sum, so this relies on `Sign` giving 1 for 0.
            value *= Sign(glm::dot(value, slot.sum));
        }
        slot.sum += value * weight;
        slot.weight += weight;
    }
}

void PoseMixer::EndLayer(float weight, bool additive, std::span<const Ref<Object>> mask) {
    for (Slot& slot : slots_) {
        if (slot.weight == 0) continue;
        // Cleared before the mask is tested, or a masked-out slot would carry its samples into the
        // next layer.
        const float total = std::exchange(slot.weight, 0);
        const Vec4 sum = std::exchange(slot.sum, {});
        const auto covers = [&slot](const Object* top) { return top && slot.object && slot.object->IsUnder(*top); };
        if (!mask.empty() && std::ranges::none_of(mask, covers)) continue;

        // Two clips of weight 1 at positions 2 and 4 give 6 / 2 = 3 at full strength. One of
        // weight 0.25 at 4 gives 1 / 0.25 = 4, mixed in at only 0.25.
        const Vec4 value = slot.channel == Channel::Rotation ? glm::normalize(sum) : sum / total;
        const Vec4 target = additive ? Combine(slot.channel, slot.change, value) : value;
        slot.change = Mix(slot.channel, slot.change, target, Clamp01(total) * Clamp01(weight));
    }
}

void PoseMixer::Apply() {
    for (Slot& slot : slots_) {
        const Vec4 value = Combine(slot.channel, slot.rest, std::exchange(slot.change, NoChange(slot.channel)));
        Object* object = slot.object;
        if (!object) continue;
        switch (slot.channel) {
            case Channel::Position: object->SetLocalPosition(value); break;
            case Channel::Rotation: object->SetLocalRotation(Unpack(value)); break;
            case Channel::Scale: object->SetLocalScale(Vec3(value)); break;
            case Channel::Float: slot.set(*object, value.x); break;
        }
    }
}

}  // namespace velo
