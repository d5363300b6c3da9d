#pragma once

#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/frame/TutorialSection.h"

namespace velo {

/// Leads the tutorial run through its lessons: steering, braking and boosting by tilt or by touch, then close passes
/// by hazards, then traffic until the rider has scored enough. One routine runs at a time, one lesson each.
class GameTutorial : public SingletonScript<GameTutorial> {
public:
    static constexpr int kPointsToFinish = 25;

    /// Begins with the steering lesson of the controls that are chosen.
    void Show();
    void Hide();
    void PlaySection(TutorialSection section);
    /// For a player who leaves the tutorial: the onboarding is over, and the map shows all of itself.
    static void ForceFinishTutorial();
    bool Visible() const { return visible_; }

private:
    void OnEnable() override;
    void endGameEvent(GameType gt, EndGameType endType);

    Routine PlaySectionHelper(TutorialSection section);
    Routine MovementHelper(TutorialSection section);
    /// Shows the lesson, slides its header out after `headerSeconds` and moves on `restSeconds` later.
    Routine LessonHelper(TutorialSection section, float headerSeconds, float restSeconds, TutorialSection next);
    Routine ObstaclesHelper();
    Routine TrafficHelper();
    /// Eases the rider to a little above the minimum speed, so that the first close passes are alike for everyone.
    Routine HoldSpeedHelper();

    bool visible_ = false;
};

}  // namespace velo
