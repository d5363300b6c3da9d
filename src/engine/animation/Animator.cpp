/*
 * Plays a controller's states in layers and poses the owner's tree from them. In the Pose pass
 * each layer takes at most one transition and moves its clocks on; then all layers are sampled
 * into one mixer, lowest first, and applied together. The Reach pass bends that pose towards
 * targets filled in by listeners. Clips are bound once for each controller, at creation or just
 * before the next pose is shown. Within a layer the weights of the playing states add up to 1,
 * which entering and fading both preserve.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace velo {

void Animator::OnCreate() {
    rig_.Bind(Owner(), facing, mixer_);
    BindClips();
}

void Animator::OnEnable() {
    Animated::OnEnable();
    // A ragdoll that is used again must not go through a step with its bones where the last crash left them.
    ShowPose();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The layers hold plain pointers into the controller's states, so it must be kept for as long
    // as they are.
    controller_ = std::move(controller);
    layers_.clear();
    // Binding is left to `OnCreate` or the next `ShowPose`, since the constructor calls this too.
    bound_ = false;
    if (!controller_) return;
    for (const AnimatorController::Layer& design : controller_->layers) {
        layers_.push_back({&design, design.weight});
        if (!design.states.empty()) layers_.back().playing.push_back({&design.states.front(), 0, 1});
    }
}

void Animator::BindClips() {
    if (std::exchange(bound_, true)) return;
    for (Layer& layer : layers_) {
        for (const std::string& bone : layer.design->mask) layer.mask.push_back(Owner().FindInTree(bone));
        for (const State& state : layer.design->states) {
            if (state.clip) mixer_.Bind(Owner(), state.clip);
            for (const auto& point : state.blend) {
                if (point.clip) mixer_.Bind(Owner(), point.clip);
            }
        }
    }
}

void Animator::Set(std::string_view name, float value, bool trigger) {
    auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    if (parameter == parameters_.end()) parameter = parameters_.insert(parameter, {std::string(name)});
    parameter->value = value;
    // The latest setter decides the kind: `SetBool` on the name of a trigger makes it a value that
    // transitions no longer use up.
    parameter->trigger = trigger;
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = std::ranges::find(parameters_, name, &Parameter::name);
    return parameter == parameters_.end() ? 0 : parameter->value;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < std::ssize(layers_)) layers_[layer].weight = weight;
}

Ref<Object> Animator::Bone(HumanBone bone) const { return Owner().FindInTree(BoneName(bone)); }

Animator::StateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(layers_) || layers_[layer].playing.empty()) return {};
    const Playing& current = layers_[layer].playing.back();
    return {current.state->name, current.time};
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    Layer* entered = GoTo(state, layer, 0);
    if (entered && normalizedTime) entered->playing.back().time = *normalizedTime;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) { GoTo(state, layer, seconds); }

// A negative layer searches them all from the lowest. A state that is already current is not
// entered again, so its time and any fade under way go on.
Animator::Layer* Animator::GoTo(std::string_view state, int layer, float fade) {
    for (int index = 0; index < std::ssize(layers_); ++index) {
        Layer& each = layers_[index];
        if ((layer >= 0 && index != layer) || each.playing.empty()) continue;
        if (each.playing.back().state->name == state || Enter(each, state, fade)) return &each;
    }
    return nullptr;
}

bool Animator::Enter(Layer& layer, std::string_view state, float fade) {
    const auto found = std::ranges::find(layer.design->states, state, &State::name);
    if (found == layer.design->states.end()) return false;
    // With no fade the new state stands alone at full weight. Otherwise it starts at 0 and
    // `Advance` raises it. So several states play together only while `fade` is above 0, and
    // `Advance` can divide by it.
    if (fade <= 0) layer.playing.clear();
    layer.playing.push_back({&*found, 0, fade <= 0 ? 1.f : 0.f});
    layer.fade = fade;
    return true;
}

void Animator::TakeTransition(Layer& layer) {
    const Playing current = layer.playing.back();
    const auto holds = [this](const auto& condition) { return GetBool(condition.parameter) == condition.is; };
    for (const AnimatorController::Transition& transition : layer.design->transitions) {
        const std::string& name = current.state->name;
        if (transition.from.empty() ? transition.to == name : transition.from != name) continue;
        // The time counts on past 1 in a looping state, so an exit time of 0.9 still holds at 1.2.
        if (transition.exitTime && current.time < *transition.exitTime) continue;
        // `Enter` comes last because it changes the layer. If the target state does not exist, the
        // search goes on and the triggers stay set.
        if (!std::ranges::all_of(transition.when, holds) || !Enter(layer, transition.to, transition.fade)) continue;
        // Layers take their transitions in turn, so a trigger used here already reads 0 for the
        // layers above in the same frame.
        for (const auto& condition : transition.when) {
            const auto used = std::ranges::find(parameters_, condition.parameter, &Parameter::name);
            if (used != parameters_.end() && used->trigger) used->value = 0;
        }
        return;
    }
}

// The result refers to the clips inside the state, without copying them. A state with no blend
// points gives its one clip twice, with the whole share on the first.
Animator::Blend Animator::BlendOf(const State& state) const {
    if (state.blend.empty()) return {state.clip, state.clip, 0};
    const float value = GetFloat(state.blendBy);
    // The search leaves out the last point, so `above` is valid even for a value beyond it. With
    // points at -1, 0 and 1, a value of 0.25 lies between 0 and 1, and the share is 0.25.
    const auto above =
        std::find_if(state.blend.begin(), state.blend.end() - 1, [value](const auto& p) { return p.at > value; });
    const auto below = above == state.blend.begin() ? above : above - 1;
    return {below->clip, above->clip, InverseLerp(below->at, above->at, value)};
}

void Animator::Advance(Layer& layer, float seconds) {
    Playing& current = layer.playing.back();
    for (Playing& playing : layer.playing) {
        const auto [first, second, share] = BlendOf(*playing.state);
        const SharedClip& leading = second && (share > 0.5f || !first) ? second : first;
        // Mixed clips share one normalised clock, so their cycles stay in step: clips of 1 s and 2
        // s at equal shares take 1.5 s. With no clip, the time counts seconds.
        const float length = first && second ? Lerp(first->length, second->length, share)
                             : leading       ? leading->length
                                             : 1;
        const float before = playing.time;
        playing.time += seconds * playing.state->speed / std::max(length, 1e-3f);
        // Messages come from the current state's stronger clip alone, and from no layer without
        // weight; states that are fading out stay silent.
        if (&playing != &current || !leading || layer.weight <= 0) continue;
        leading->CollectMessages(before * leading->length, playing.time * leading->length, leading->wrap == Wrap::Loop,
                                 messages_);
    }

    if (layer.playing.size() == 1) return;
    const float weight = MoveTowards(current.weight, 1, std::abs(seconds) / layer.fade);
    // Shrinks the older states together to make room. If the current one goes from 0.25 to 0.5,
    // the others are scaled by 0.5 / 0.75, and their sum falls from 0.75 to 0.5. The divisor is
    // not 0, because the older states are erased once the weight reaches 1.
    const float kept = (1 - weight) / (1 - current.weight);
    for (Playing& playing : layer.playing) playing.weight *= kept;
    current.weight = weight;
    if (weight == 1) layer.playing.erase(layer.playing.begin(), layer.playing.end() - 1);
}

void Animator::Sample(const Layer& layer) {
    for (const Playing& playing : layer.playing) {
        const auto add = [&](const SharedClip& clip, float share) {
            // Normalised time becomes clip seconds: 2.25 in a looping clip of 2 s samples it at
            // 0.5 s.
            if (clip)
                mixer_.Add(Owner(), clip, Wrapped(playing.time, 1, clip->wrap) * clip->length, playing.weight * share);
        };
        const Blend blend = BlendOf(*playing.state);
        add(blend.first, 1 - blend.share);
        add(blend.second, blend.share);
    }
    mixer_.EndLayer(layer.weight, layer.design->additive, layer.mask);
}

void Animator::ShowPose() {
    BindClips();
    for (const Layer& layer : layers_) {
        if (layer.weight > 0) Sample(layer);
    }
    mixer_.Apply();
}

void Animator::Animate(AnimationPass pass) {
    if (pass == AnimationPass::Pose) {
        for (Layer& layer : layers_) {
            if (layer.playing.empty()) continue;
            // Before `Advance`, so that a state entered now already moves in this frame.
            TakeTransition(layer);
            Advance(layer, Time::Delta() * speed);
        }
        ShowPose();
        // Sent after the pose is applied, so that handlers find the bones where this frame puts
        // them.
        SendClipMessages(messages_, Owner());
    } else if (pass == AnimationPass::Reach) {
        IkTargets targets;
        ikEvent.Raise(targets);
        rig_.Solve(targets);
    }
}

}  // namespace velo
