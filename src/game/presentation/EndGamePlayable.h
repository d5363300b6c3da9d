#pragma once

#include "game/frame/SingletonScript.h"

// The cut scenes that close a run without a crash. They leave the rider untouchable.
namespace velo {

class EndPlayerChallengeCamera;
class Player;

/// The camera comes to rest, and the rider speeds off into the distance.
class EndGamePlayerChallengePlayable : public SingletonScript<EndGamePlayerChallengePlayable> {
public:
    Ref<EndPlayerChallengeCamera> camera;

    RoutineHandle Play(Player& motorcycle);

private:
    Routine PlayableHelper(Ref<Player> motorcycle);
};

/// The camera stays with the player's rider, who comes to a stop.
class EndGameVSPlayable : public SingletonScript<EndGameVSPlayable> {
public:
    RoutineHandle Play(Player& motorcycle);

private:
    Routine PlayableHelper(Ref<Player> motorcycle);
};

}  // namespace velo
