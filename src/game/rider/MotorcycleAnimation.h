#pragma once

#include <string>

#include "game/frame/Script.h"

namespace velo {

class ClipPlayer;
class Player;
struct ClipState;

/// The rig of a rider and bike that are one model, `Player::mesh`, moved by plain clips instead of an animator.
class MotorcycleAnimation : public Script {
public:
    void SetLeanRotation(float lean);
    /// The rider is `DoingTrick` until the clip of that name has played.
    void Taunt(std::string_view name);
    void TauntNoWheelie();
    /// Does not count as a trick.
    void TauntWheelie();
    /// Switches the clips, not this component.
    void SetEnabled(bool on);

    Ref<ClipPlayer> Animation() const { return animationTarget_; }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine TrickHelper(std::string name);
    ClipState& State(std::string_view clip) const;

    Ref<Player> motorcycle_;
    Ref<ClipPlayer> animationTarget_;
};

}  // namespace velo
