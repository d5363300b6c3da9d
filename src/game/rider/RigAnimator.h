#pragma once

#include <string_view>

#include "game/frame/Script.h"

namespace velo {

class Animator;
class Player;

/// What the animators of a rider and of a bike are both told, so that the two move as one.
class RigAnimator : public Script {
public:
    /// The layer on which a controller plays its taunts, and the state in which that layer waits.
    static constexpr int kTauntLayer = 3;
    static constexpr const char* kNoTaunt = "No Taunt";

    /// "whellie", "drive-act-2" or "drive-act-1".
    void Taunt(std::string_view name);
    /// From the call of `Taunt` until that taunt has played.
    bool Taunting() const;

    Ref<velo::Animator> Animator() const { return animator_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Ref<velo::Animator> animator_;
    Ref<Player> player_;  ///< Empty for a model that stands alone.
};

}  // namespace velo
