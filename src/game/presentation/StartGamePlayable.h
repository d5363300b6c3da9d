#pragma once

#include "game/frame/SingletonScript.h"

namespace velo {

class Player;

/// Opens the first run in a scene: the camera sweeps past the rider, who weaves through three cars.
class StartGamePlayable : public SingletonScript<StartGamePlayable> {
public:
    /// What it gives ends with the camera's sweep.
    RoutineHandle Play(Player& motorcycle, bool firstRun);

private:
    static Routine PlayableHelper();
    static Routine RiderHelper(Ref<Player> motorcycle);
};

/// Opens a run against a ghost with a look at the opponent, and then at the player's own rider.
class StartGameVSPlayable : public SingletonScript<StartGameVSPlayable> {
public:
    /// What it gives ends with the second sweep.
    RoutineHandle Play(Player& motorcycle, Player& opponent);

private:
    static Routine PlacementHelper(Ref<Player> motorcycle, Ref<Player> opponent);
    static Routine CameraHelper(Ref<Player> motorcycle, Ref<Player> opponent);
};

}  // namespace velo
