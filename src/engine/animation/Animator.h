#pragma once

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanRig.h"
#include "engine/animation/PoseMixer.h"

namespace velo {

/// Poses its object's tree by a controller's states, in scaled time, and then by inverse kinematics. Disabled, it
/// leaves the bones alone. It never moves its own object unless a clip says so. Unknown names and layers are harmless.
class Animator final : public Animated {
public:
    struct StateInfo {
        std::string_view name;
        float normalizedTime = 0;  ///< How many times the state has played through, with the fraction.
    };

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr) {
        SetController(std::move(controller));
    }

    float speed = 1;
    /// The way that the figure faces in its object's space.
    Vec3 facing = -kForward;
    /// Raised in each frame once every animator has posed. A listener fills in the targets, which begin empty.
    Event<IkTargets&> ikEvent;

    /// Begins again in the controller's first states. Parameters keep their values.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetFloat(std::string_view name, float value) { Set(name, value, false); }
    void SetBool(std::string_view name, bool value) { Set(name, value ? 1 : 0, false); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, 1, true); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    void SetLayerWeight(int layer, float weight);

    /// Cuts to a state, in the first layer that has it unless one is named. If it is the current state already, this
    /// changes nothing but, when given, its time.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    void CrossFade(std::string_view state, float seconds, int layer = -1);
    /// During a fade this is the state that is being entered.
    StateInfo CurrentState(int layer = 0) const;

    /// Works before the animator is created too.
    Ref<Object> Bone(HumanBone bone) const;

private:
    using State = AnimatorController::State;

    struct Parameter {
        std::string name;
        float value = 0;
        bool trigger = false;
    };
    struct Playing {
        const State* state;
        float time = 0;  ///< Normalised.
        float weight = 0;
    };
    struct Layer {
        const AnimatorController::Layer* design;
        float weight;
        std::vector<Playing> playing;  ///< The last is current; the others are fading out.
        float fade = 0;
        std::vector<Ref<Object>> mask;
    };
    /// A state's clips as its parameter now mixes them.
    struct Blend {
        const SharedClip &first, &second;
        float share;  ///< Of the second.
    };

    void OnCreate() override;
    void OnEnable() override;
    void Animate(AnimationPass pass) override;

    void Set(std::string_view name, float value, bool trigger);
    void BindClips();
    /// The layer, with the state current in it; null if there is no such state.
    Layer* GoTo(std::string_view state, int layer, float fade);
    static bool Enter(Layer& layer, std::string_view state, float fade);
    void TakeTransition(Layer& layer);
    void Advance(Layer& layer, float seconds);
    void ShowPose();
    void Sample(const Layer& layer);
    Blend BlendOf(const State& state) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<Parameter> parameters_;
    std::vector<AnimationClip::Message> messages_;
    PoseMixer mixer_;
    HumanRig rig_;
    bool bound_ = false;
};

}  // namespace velo
