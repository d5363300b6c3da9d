#pragma once

#include "game/frame/GameType.h"

namespace velo {

/// How far the player has come through the onboarding. It is kept in checked preferences.
class TutorialState {
public:
    /// The step that comes next. Stored as these numbers.
    enum class State { BasicGameplay = 0, PlayerMatch = 1, RewardBox = 2, ShowFullMap = 3, Completed = 4 };

    /// Loaded at the first use with each data folder.
    static TutorialState& i();

    State CurrentState() const { return currentState_; }
    bool IsCompleted() const { return completed_; }
    bool IsCompleted(State state) const { return completed_ || currentState_ > state; }

    void SetSection(State state);
    void Complete();
    /// After a run: a finished tutorial leads to the first match, and a first challenge to the first reward box.
    void EndGameAdvance(GameType gameType);

    /// The first-run choice of controls, for this process only.
    bool UseTouchControls = false;

private:
    void Load();

    State currentState_ = State::BasicGameplay;
    bool completed_ = false;
};

}  // namespace velo
