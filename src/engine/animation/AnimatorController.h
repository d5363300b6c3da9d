#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace velo {

/// What an `Animator` can play, and when. Parameters need no declaring: they read as 0 until they are set.
///
///     {.layers = {{.states = {{"Idle State", idle}, {"Wheelie", wheelie}},
///                  .transitions = {{.to = "Wheelie", .when = {{"Taunt-Wheelie"}}},
///                                  {.from = "Wheelie", .to = "Idle State", .exitTime = 0.9f}}},
///                 {.states = {{.name = "Lean", .blendBy = "Lean", .blend = {{-1, left}, {0, nullptr}, {1, right}}}},
///                  .additive = true}}}
struct AnimatorController {
    struct BlendPoint {
        float at;
        SharedClip clip;
    };
    /// Plays one clip, or mixes the two of `blend` (in rising order) that its parameter lies between. Where a state has
    /// no clip, or its clip no track, the layers below show.
    struct State {
        std::string name;
        SharedClip clip;
        float speed = 1;
        std::string blendBy;
        std::vector<BlendPoint> blend;
    };
    /// A bool that is true or a trigger that is set; or with `is` false, a bool that is false.
    struct Condition {
        std::string parameter;
        bool is = true;
    };
    /// The first one listed that holds is taken, and uses up its triggers.
    struct Transition {
        std::string from;  ///< Empty for any state but `to`.
        std::string to;
        std::vector<Condition> when;
        std::optional<float> exitTime;  ///< The share of the present state that must have played.
        float fade = 0.2f;              ///< Seconds.
    };
    struct Layer {
        std::vector<State> states;  ///< It begins in the first.
        std::vector<Transition> transitions;
        float weight = 1;
        bool additive = false;
        std::vector<std::string> mask;  ///< If any: the bones on and under which the layer acts.
    };

    std::vector<Layer> layers;  ///< Lowest first.
};

}  // namespace velo
