#pragma once

#include <string>

#include "game/frame/SingletonScript.h"

namespace velo {

class ClipPlayer;
class Player;

/// Turns the `Player` beside it, whose model is moved by plain clips, into an exhibit: it cannot crash or score, and
/// weaves and does tricks when it is told to.
class AnimatedMotorcycle : public SingletonScript<AnimatedMotorcycle> {
public:
    Ref<Player> Motorcycle() const { return motorcycle_; }
    Ref<ClipPlayer> AnimationTarget() const { return animationTarget_; }
    bool DoingTrick() const { return doingTrick_; }

    /// 0 to 3, or `Player::kRandomTrick`. Ignored while a trick plays.
    void Taunt(int trickNumI);
    void TauntWithVO();
    void StartDriving();
    void StopDriving(bool resetPos);
    void ShowName();
    void HideName();
    void SetFlames(bool lit);
    /// Of the object and all that is under it.
    static void StopCollisions(Object& trans);

private:
    /// After the `Player`, which must have found its parts.
    int Order() const override { return 1; }
    void OnCreate() override;
    void OnStart() override;

    Routine TrickHelper(std::string clip);
    Routine DriveHelper();
    Routine Drift(Vec3 from, Vec3 to, float lean);

    Ref<Player> motorcycle_;
    Ref<ClipPlayer> animationTarget_;
    Vec3 startPos_;
    bool doingTrick_ = false;
};

}  // namespace velo
