#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/frame/GameSettings.h"
#include "game/frame/GameType.h"
#include "game/frame/SingletonScript.h"
#include "game/presentation/AudioCrumb.h"
#include "game/replay/MultiplayerSkillManager.h"

namespace velo {

class AudioSource;
class ChallengeInfo;
class Dialog;
class FloatingText;
class Player;

/// Runs every ride of the scene "Game": its start, its crash sequence and its end. The rest of the game resets and
/// settles itself on this class's events.
class GameManager : public SingletonScript<GameManager> {
public:
    /// A run is about to be set up; its goals are already with `ChallengeManager`. The flag is `NewGame`'s `firstRun`.
    static inline Event<GameType, bool> newGameEvent;
    /// The rider has been given control.
    static inline Event<> startGameEvent;
    /// The crash has played out, and the bill is next.
    static inline Event<> freezeRagdollsEvent;
    static inline Event<GameType, EndGameType> endGameEvent;

    static constexpr float kStepLength = 0.02f;  ///< Seconds; ghosts are recorded at every second step.

    GameManager();

    std::shared_ptr<GameSettings> gameSettings;
    Ref<Object> playerStartTransform;
    AudioCrumb boostCrumb, wooshCrumb;
    AudioCrumb endGameMultiplayerCrumb;  ///< As a real-time match ends.
    Ref<AudioSource> highwayAmbientObj;
    Template endGameFloatingTextPrefab;  ///< The bones' names and the bill.
    std::vector<AudioClipPtr> fugitiveStartClips;

    /// `firstRun` after the scene has loaded or from the map; not for riding again. Refused during a run.
    void NewGame(GameType gt, bool firstRun);
    /// Does nothing unless the rider has control.
    void EndGame(EndGameType endType);
    /// Plays the crash sequence, which ends the run.
    void Crash(Player& motorcycleCrashed);
    void JumpToWorldMap();

    /// Seconds for which the rider has had control in this run.
    float GameTime() const { return gameTime_; }
    /// In a real-time match, the speed that paces its traffic.
    float MultiplayerMotorcycleSpeed() const { return multiplayerMotorcycleSpeed_; }
    /// Another match with the same player, from its end screen.
    void Rematch();
    /// Whole seconds left of a real-time match, on the shared clock; 0 in any other run.
    float TimeLeft() const;
    /// How the last real-time match ended for this player: by the scores, unless the other player left it, which the
    /// one who stayed wins whatever the scores said.
    MultiplayerGameResult MatchResult() const;
    /// Whether the pause button may show and act.
    bool ShouldShowBackButton() const { return shouldShowBackButton_; }
    void SetShouldShowBackButton(bool show) { shouldShowBackButton_ = show; }

    // What kind of run this is, by `GameState::GameType`.
    static bool IsSinglePlayer(GameType gt) { return gt != GameType::ArcadeMultiplayer; }
    static bool SingleplayerGame();
    static bool MultiplayerGame() { return !SingleplayerGame(); }
    static bool PvPGame();
    static bool TutorialGame();
    /// The course generator places the traffic, not the live spawner; and a crash is followed by a respawn.
    static bool ModeUsesNewSpawning();
    static bool ModeUsesPowerUps();
    static bool ModeUsesBoostPowerUp();

    /// The words of the content files, which do not tell the kinds of challenge apart.
    static std::string TypeToStr(GameType t);
    static GameType StrToType(std::string_view word);

    // The buttons of the HUD, the pause screen and the end screens. Each is also a message.
    void BackButtonPressed();
    void ResumeButtonPressed();
    void SettingsPressed();
    void RestartButtonPressed();
    void TutorialButtonPressed();
    void MenuButtonPressed();
    void MainMenuButtonPressed();
    void LeaveMatchDialogEvent(Dialog& dialog);
    void CloseDialogEvent(Dialog& dialog);
    RoutineHandle GoToMainMenu();

private:
    /// How far shadows reach when the camera is close to the rider, or the quality is low.
    static constexpr float kCloseShadowDistance = 30;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;

    void scoreEvent(Player& scoringMotorcycle, float carDistance);
    void completedChallengeEvent();
    void motorcycleCrashedEvent(Player& motorcycleCrashed, int crashObjCollisionLayer);
    void opponentDisconnectedEvent();
    void PauseAndHideHud();
    static void ResetTime();
    static void LeaveFor(std::string scene);

    // GameManagerStart.cpp
    Routine FirstRunHelper();
    void ResetView();
    void ResetSound();
    Routine NewGameHelper(GameType gt, bool firstRun);
    bool LoadLevel();
    void BuildCourse(bool firstRun);
    void SetUpRiders();
    Routine IntroductionHelper(bool firstRun);
    /// The tutorial begins with the choice of controls, and shows its lessons in place of the HUD.
    Routine ChooseControlsHelper();
    void HandOverControl();

    // GameManagerCrash.cpp
    Routine CrashHelper(Ref<Player> motorcycleCrashed);
    Routine FollowRagdollHelper();
    Routine ShowBillHelper(Ref<Player> rider);
    Routine SkipRagdollSequenceHelper();
    void ShowCrashText(Player* rider, const std::string& text, float rise);
    void GetScores();

    // GameManagerEnd.cpp
    Routine ClosingSceneHelper();
    /// The interstitial after a run, for a player who has bought nothing.
    Routine ShowMainAd();
    /// In place of the end screen: the map, which leads on through the onboarding.
    void OnboardingEnd();
    Routine EndGameHelper();
    /// After a run against a ghost, the two riders side by side behind the tally.
    Routine VersusSceneHelper();

    // GameManagerMatch.cpp
    /// Tells the other player that this one is in the run, and waits a moment for theirs.
    static Routine MatchHandshakeHelper();
    /// Takes the host's pools, or sends ours to the guest.
    static Routine ShareTrafficHelper();
    /// The host fills its pools, tells the guest how, and spawns; the guest fills its pools alike and waits to be told.
    static void ShareTraffic(bool firstRun);
    static Routine MatchStartHelper();
    Routine MatchClosingHelper();
    void ShowMatchResult();
    /// Each frame of a match: how far behind the other player rides, while they are behind.
    void ShowOpponentDistance();

    /// The crash's first text, made while the run opens so that the crash meets nothing new to draw.
    Ref<FloatingText> spareCrashText_;
    Vec3 initialPlayerPos_;
    Quat initialPlayerRot_;
    float gameTime_ = 0;
    float multiplayerMotorcycleSpeed_ = 0;
    EndGameType endType_ = EndGameType::Crashed;  ///< Of the last run that ended.
    bool shouldShowBackButton_ = false;
    bool scoresSettled_ = false;
};

}  // namespace velo
