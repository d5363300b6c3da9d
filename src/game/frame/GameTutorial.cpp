/*
 * Runs the tutorial as a chain of lessons. PlaySection starts PlaySectionHelper, which picks the
 * routine for the section; that routine shows its panel, waits, reports the section and calls
 * PlaySection for the next. Tilt and touch have their own steering, braking and boosting lessons
 * and meet at Obstacles. Complete ends the chain and the game. GameTutorialUI does the drawing,
 * while the timing and the rider's special rules are kept here.
 */
#include "game/frame/GameTutorial.h"

#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/GameTutorialUI.h"
#include "game/frame/TutorialState.h"
#include "game/map/WorldMapManager.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerManager.h"
#include "game/scoring/ChainManager.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/GameUI.h"
#include "game/ui/ScoreUI.h"
#include "game/ui/SpeedometerUI.h"
#include "game/world/PvPSpawnManager.h"

namespace velo {
namespace {

using enum TutorialSection;

void Report(TutorialSection section) { GameAnalytics::TutorialCompleteSectionEvent(SectionName(section)); }

void SlideOutHeader() { GameTutorialUI::i()->HideHeader(false); }
void SlideOutAll() { GameTutorialUI::i()->Hide(false); }

}  // namespace

void GameTutorial::OnEnable() { Listen(GameManager::endGameEvent, &GameTutorial::endGameEvent); }

void GameTutorial::endGameEvent(GameType, EndGameType) {
    if (visible_) Hide();
}

void GameTutorial::Show() {
    visible_ = true;
    PlaySection(SettingsManager::i()->UseAccelerometerInput() ? TiltMovement : TouchMovement);
}

// Stops the lessons only. GameTutorialUI listens for the same end event and takes its panels down
// itself.
void GameTutorial::Hide() {
    visible_ = false;
    StopAllRoutines();
}

void GameTutorial::PlaySection(TutorialSection section) {
    // Lessons call this from inside the running routine as their last act. Stopping the old one by
    // name before starting the next keeps two lessons from overlapping, so nothing should be
    // placed after such a call.
    StopRoutine("PlaySectionHelper");
    StartRoutine("PlaySectionHelper", PlaySectionHelper(section));
}

void GameTutorial::ForceFinishTutorial() {
    TutorialState::i().SetSection(TutorialState::State::Completed);
    WorldMapManager::i()->UpdateMap(true);
    PlayerDataManager::i()->SavePlayer(true);
}

Routine GameTutorial::PlaySectionHelper(TutorialSection section) {
    if (Player* rider = GameState::i().Player) {
        rider->SetCrashesWhenBraking(false);
        rider->SetInfiniteBoosts(true);
    }
    // Each section begins with chains off; ObstaclesHelper turns them on for its own lesson.
    ChainManager::i()->enabled = false;

    switch (section) {
        case TiltMovement:
        case TouchMovement: co_await MovementHelper(section); break;
        // The header stays for 3 seconds and the lesson goes on for 6 more. Boosting also takes 9
        // seconds, split into 4.5 and 4.5.
        case TiltBraking: co_await LessonHelper(section, 3, 6, TiltBoosting); break;
        case TouchBraking: co_await LessonHelper(section, 3, 6, TouchBoosting); break;
        case TiltBoosting:
        case TouchBoosting: co_await LessonHelper(section, 4.5f, 4.5f, Obstacles); break;
        case Obstacles: co_await ObstaclesHelper(); break;
        case Obstacles2: co_await TrafficHelper(); break;
        case Complete:
            GameAnalytics::TutorialFinishedEvent("Tutorial");
            GameManager::i()->EndGame(EndGameType::TutorialFinished);
            GameTutorialUI::i()->Show(Complete);
            co_return;
    }
}

// Steering is locked for the first 2 seconds so that the words are read first. With the waits of
// 3, 5 and 1.5 seconds after that, the lesson takes 11.5 seconds.
Routine GameTutorial::MovementHelper(TutorialSection section) {
    GameTutorialUI::i()->Show(section);
    PlayerInput& input = *PlayerManager::i()->PlayerInput();
    input.SetAcceptsInput(false);
    co_await Seconds(2);
    input.SetAcceptsInput(true);
    co_await Seconds(3);
    SlideOutHeader();
    co_await Seconds(5);
    SlideOutAll();
    // Longer than the header's slide of 0.62 seconds, which the next lesson's Show would otherwise
    // cut off.
    co_await Seconds(1.5f);
    Report(section);
    PlaySection(section == TiltMovement ? TiltBraking : TouchBraking);
}

Routine GameTutorial::LessonHelper(TutorialSection section, float headerSeconds, float restSeconds,
                                   TutorialSection next) {
    GameTutorialUI::i()->Show(section);
    co_await Seconds(headerSeconds);
    SlideOutHeader();
    co_await Seconds(restSeconds);
    Report(section);
    PlaySection(next);
}

Routine GameTutorial::ObstaclesHelper() {
    ChainManager::i()->enabled = true;
    PvPSpawnManager::i()->SetSpawningMasks(true, true, false);
    co_await HoldSpeedHelper();

    // The score is cleared here and not again before the traffic lesson, so points from close
    // passes count towards the 25 needed there.
    GameState::i().PlayerScore = 0;
    GameUI& hud = *GameUI::i();
    hud.speedometer->Show(true);
    hud.speedometer->HideBoosts();
    hud.scoreUI->Show(true);
    co_await LessonHelper(Obstacles, 3, 6, Obstacles2);
}

Routine GameTutorial::HoldSpeedHelper() {
    for (;;) {
        // Fetched anew after each wait, because the rider may have been destroyed in the meantime;
        // without one the easing simply ends.
        Player* rider = GameState::i().Player;
        if (!rider) co_return;
        const float target = GameState::i().MinimumSpeed + 10;
        // With a minimum speed of 160 the target is 170, and any speed from 168 to 172 is close
        // enough.
        if (std::abs(rider->Speed() - target) <= 2) co_return;
        // The rider's own braking and boosting are overridden each frame, so that they do not work
        // against the easing.
        rider->isBraking = rider->isBoosting = false;
        rider->SetSpeed(rider->Speed() < target ? rider->Speed() + rider->AccelerationSpeed()
                                                : rider->Speed() - rider->BrakeSpeed());
        co_await NextFrame();
    }
}

Routine GameTutorial::TrafficHelper() {
    GameTutorialUI::i()->Show(Obstacles2);
    // The panel gets its 4 seconds even if the rider already has enough points; the loop below
    // then ends at once.
    co_await Seconds(4);
    SlideOutAll();
    while (GameState::i().PlayerScore < kPointsToFinish) co_await NextFrame();
    Report(Obstacles2);
    PlaySection(Complete);
}

}  // namespace velo
