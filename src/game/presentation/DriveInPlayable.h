#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Camera;
class Player;
class TimelinePlayer;

/// Introduces an opponent with the timeline on its object, seen through a camera of its own. A touch cuts it short.
class DriveInPlayable : public SingletonScript<DriveInPlayable> {
public:
    static constexpr float kLength = 5.5f;  ///< Seconds.

    Ref<Object> playerGroup;  ///< The timeline moves it, and the rider rides on it.

    DriveInPlayable();

    /// What it gives ends when the rider, the picture and the ears have been given back.
    RoutineHandle Play(Player& motorcycle);
    bool Playing() const { return playing_; }

private:
    void OnCreate() override;

    Routine PlayableHelper();
    void TakeOverView(bool takeOver);
    void RandomTaunt();
    void ShiftGear();

    Ref<TimelinePlayer> director_;
    Ref<Camera> playableCamera_;
    Ref<Player> motorcycle_;
    bool playing_ = false;
};

}  // namespace velo
