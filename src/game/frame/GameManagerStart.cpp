/*
 * Takes a run from the request to the moment the rider gets control. NewGame does the immediate
 * part: it sets the state, undoes what the last run left in time, view and sound, and hands over
 * the goals. It then starts NewGameHelper, which spreads the rest over many frames: level, course,
 * riders, introduction, camera move, control. The order counts, because LoadLevel may change the
 * level path and highway number in GameSetup, and BuildCourse reads the highway number from there.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetup.h"
#include "game/frame/GameState.h"
#include "game/frame/GameTutorial.h"
#include "game/frame/PauseManager.h"
#include "game/frame/PauseScreen.h"
#include "game/frame/QualityManager.h"
#include "game/map/WorldMapManager.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/CameraViewMasks.h"
#include "game/presentation/DriveInPlayable.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/presentation/StartGamePlayable.h"
#include "game/presentation/Vignette.h"
#include "game/replay/GhostDownloadStatusUI.h"
#include "game/replay/GhostReplayInfoManager.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/replay/PlayerChallengeInfoManager.h"
#include "game/replay/PlayerMatchStartUI.h"
#include "game/replay/SavedLevel.h"
#include "game/replay/SavedLevelManager.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "game/rider/BloodManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/screens/ControlsSelectScreen.h"
#include "game/services/AdManager.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ScreenshotManager.h"
#include "game/ui/Fader.h"
#include "game/ui/FloatingText.h"
#include "game/ui/GameUI.h"
#include "game/world/HighwayManager.h"
#include "game/world/PoolManager.h"
#include "game/world/PvPSpawnManager.h"
#include "game/world/SpawnManager.h"
#include "game/world/WeatherParticleEffects.h"
#include "platform/system/Folders.h"
#include "platform/system/Log.h"

namespace velo {
namespace {

// These modes take road and traffic from a level file. Another challenge may name a level and have
// it loaded as well, but BuildCourse still generates its course.
bool RidesALevel() { return GameManager::PvPGame() || GameState::i().GameType == GameType::Event; }

void ShowOpponentBanner() {
    const ChallengeManager& goals = *ChallengeManager::i();
    // A player challenge comes before a plain challenge; with neither, no banner is shown.
    if (const auto& ghost = goals.CurrentPlayerChallenge()) {
        PlayerMatchStartUI::i()->Show(ghost->playerName, ghost->skillLevel);
    } else if (const auto& challenge = goals.CurrentChallenge()) {
        PlayerMatchStartUI::i()->Show(challenge->opponentName, challenge->opponentSkillLevel);
    }
}

// Empty goals are passed on like the others, so the manager also hears which kinds this run does
// not have.
void HandOverGoals() {
    const GameSetup& setup = GameSetup::i();
    ChallengeManager& challenges = *ChallengeManager::i();
    challenges.SetChallenge(setup.challenge);
    challenges.SetChallengePath(setup.challengePath);
    challenges.SetMultiRunChallenge(setup.multiRunChallenge);
    challenges.SetPlayerChallenge(setup.playerChallenge);
    challenges.SetEventChallenge(setup.eventChallenge);
}

}  // namespace

Routine GameManager::FirstRunHelper() {
    Fader::i()->Set(1);
    co_await NextFrame();
    NewGame(GameSetup::i().GameType, true);
}

void GameManager::NewGame(GameType gt, bool firstRun) {
    GameState& state = GameState::i();
    // CurrentState is Playing from here on, long before HandOverControl sets GameActive, so a
    // second request during the introduction is ignored too. A new run needs both to be over: the
    // state on another value and GameActive false.
    if (state.CurrentState == GameState::State::Playing || state.GameActive) return;
    // Set before the rest, because TutorialGame, PvPGame and SingleplayerGame read the type from
    // GameState and are asked further down.
    state.GameType = gt;
    state.CurrentState = GameState::State::Playing;
    state.Environment = GameSetup::i().Environment;
    state.MinimumSpeed =
        TutorialGame() ? gameSettings->tutorialMotorcycleSpeed : gameSettings->motorcycleCruisingSpeedRange.min;
    gameTime_ = 0;
    shouldShowBackButton_ = scoresSettled_ = false;

    // What is left of the last run's end must not act on this one.
    StopAllRoutines();
    // Switches keeping up off as well, so it has to come before the multiplayer choice below,
    // which it would otherwise undo.
    ResetTime();
    // The two games of a match place their traffic at moments of a shared clock: a slow frame at one end must not
    // leave its road behind the other's.
    Time::SetKeepsUp(MultiplayerGame());
    PauseManager::i()->Reset();
    PauseScreen::i()->Hide();
    ResetView();
    if (AdManager::Exists()) AdManager::i()->CacheInterstitial();
    if (SingleplayerGame()) ScreenshotManager::i()->Reset();
    // A tutorial rider with 0.5 boosts left gets 3, while one with 1 keeps 1. The reference makes
    // this a change to the player's record itself.
    if (PlayerSave& save = PlayerDataManager::i()->GetPlayer(); TutorialGame() && save.Boosts() < 0.99f)
        save.SetBoosts(3);

    // Before the event, on which the goals' saved progress is read.
    HandOverGoals();
    newGameEvent.Raise(gt, firstRun);
    GameAnalytics::NewGameEvent(gt, !firstRun);

    ResetSound();
    GameUI::i()->gameType = gt;
    BloodManager::i()->ClearBlood();
    // Created once and then kept for later runs, for as long as the reference is still filled.
    if (!spareCrashText_) spareCrashText_ = Instantiate<FloatingText>(endGameFloatingTextPrefab, kZero, Quat{});
    MultiplayerGameManager::i()->multiplayerGame = MultiplayerGame();
    multiplayerMotorcycleSpeed_ = gameSettings->multiplayerMotorcycleStartSpeed;
    StartRoutine("NewGameHelper", NewGameHelper(gt, firstRun));
    // Multiplayer offers the back button while the handshake and the introduction are still going
    // on; the other modes get it in HandOverControl.
    if (MultiplayerGame()) shouldShowBackButton_ = true;
}

void GameManager::ResetTime() {
    Time::SetKeepsUp(false);
    Time::SetScale(1);
    Time::SetStep(kStepLength);
}

void GameManager::ResetView() {
    GameCamera& rig = *GameCamera::i();
    CameraViewMasks::i()->SetMask(CameraViewMasks::i()->defaultMask);
    rig.mainCamera->fieldOfView = CameraUtilities::defaultFOV;
    rig.mainCamera->nearClip = 0.1f;
    rig.mainCamera->farClip = 5000;
    rig.mainCamera->clearMode = ClearMode::Sky;
    rig.CameraSway()->maxAngleOffset = 1;
    rig.SetCameraState(CameraState::Active);
    rig.SetUpdateFixed(false);

    Quality::Current().shadowDistance = QualityManager::HighQuality() ? 160 : kCloseShadowDistance;
    // The screen stays black until SetUpRiders fades it in, so the course and the riders are put
    // in place out of sight.
    Fader::i()->Set(1);
    Vignette::i()->Reset();
    Vignette::i()->Hide(true);
    BrakeVignette::i()->Hide(true);
    WeatherParticleEffects::i()->Show();
}

void GameManager::ResetSound() {
    MusicManager::i()->PlayGameMusic();
    highwayAmbientObj->volume = 0.6f;
    highwayAmbientObj->Play();
}

Routine GameManager::NewGameHelper(GameType gt, bool firstRun) {
    if (MultiplayerGame()) co_await MatchHandshakeHelper();
    PoolManager::i()->Clear();
    // A match that already has a level file needs no download. The loop below ends whenever
    // downloading stops, whatever the outcome, so LoadLevel has to check that the right ghost
    // arrived.
    if (PvPGame() && GameSetup::i().LevelFilePath.empty()) {
        GhostDownloadStatusUI::i()->Show();
        while (GhostReplayInfoManager::i()->IsDownloading()) co_await NextFrame();
    }
    // A failed load leaves before the course is built and the riders are set up.
    if (!LoadLevel()) co_return JumpToWorldMap();
    if (GhostDownloadStatusUI::Exists()) GhostDownloadStatusUI::i()->Hide();
    if (MultiplayerGame()) co_await ShareTrafficHelper();
    BuildCourse(firstRun);
    SetUpRiders();
    co_await IntroductionHelper(firstRun);
    if (MultiplayerGame()) co_await MatchStartHelper();
    if (TutorialGame()) {
        co_await ChooseControlsHelper();
    } else {
        GameUI::i()->Show(true);
    }

    // Control is handed over only when this move has ended. Until then the rider cannot crash,
    // since SetUpRiders switched that off.
    GameCamera::i()->TransitionView(GameCamera::i()->MotorcycleCameraView()->Type(), 1.75f);
    while (GameCamera::i()->IsTransitioning()) co_await NextFrame();
    HandOverControl();

    // The random pause passes in every mode, but only the fugitive challenge has a clip to play
    // after it.
    co_await Seconds(Random().Float(1, 1.5f));
    if (gt == GameType::ChallengeFugitive) AudioManager::i()->PlayClip(Random().Pick(fugitiveStartClips), 1, 1);
}

// The lessons wait for the controls screen to close, because GameTutorial::Show picks the tilt or
// the touch lessons by the setting at that moment.
Routine GameManager::ChooseControlsHelper() {
    ControlsSelectScreen::i()->Show();
    while (ControlsSelectScreen::i()->IsVisible()) co_await NextFrame();
    GameTutorial::i()->Show();
    GameUI::i()->ShowPauseAndViewButtons(true);
}

// Settles the level file in this order: a path already in GameSetup, the level that the challenge
// names, then the opponent's ghost from the match archive. A path found here is written back to
// GameSetup, where it stays until it is replaced or ClearGoals empties it. False means that the
// run cannot start.
bool GameManager::LoadLevel() {
    GameSetup& setup = GameSetup::i();
    if (setup.LevelFilePath.empty() && setup.challenge && !setup.challenge->levelName.empty()) {
        // A level named "Canyon" becomes "Player Challenge Levels/Canyon.zkr" in the assets
        // folder.
        setup.LevelFilePath = Folders::Assets() / "Player Challenge Levels" / (setup.challenge->levelName + ".zkr");
    }
    if (setup.LevelFilePath.empty() && PvPGame()) {
        // An opponent without a ghost key has no ghost on the server: theirs is already in the archive.
        const auto& loaded = GhostReplayInfoManager::i()->CurrentLoadedChallenge();
        const auto& wanted = setup.playerChallenge;
        // Keeps a ghost of someone else out of the match: if the wanted key is "a7" and the
        // finished download holds "b2", the result is false.
        const bool thisOpponent = wanted && (wanted->ghostKey.empty() ||
                                             (GhostReplayInfoManager::i()->DResult() == DownloadResult::Finished &&
                                              loaded && loaded->ghostKey == wanted->ghostKey));
        // The archive is unpacked only once the opponent is known to match; a failed extraction
        // ends the same way as a wrong ghost.
        if (!thisOpponent ||
            !ZipArchiveExtensions::ExtractOnly(SavedLevelManager::MatchArchive(), SavedLevelManager::MatchFile())) {
            // The two cases differ only in what is logged.
            if (GameState::i().GameType == GameType::ChallengePlayer && !setup.challenge) {
                Log::Warning("GAME: a player challenge run has no challenge record, so it has no level to ride");
            } else {
                Log::Warning("GAME: the opponent's ghost is not at hand");
            }
            PlayerChallengeInfoManager::i()->PlayerChallengeIsDirty = true;
            WorldMapManager::i()->FinishPlayerChallenge(setup.playerChallenge, false);
            return false;
        }
        setup.LevelFilePath = SavedLevelManager::MatchFile();
    }
    // An arcade run without a path succeeds here and gets a generated course. An event without one
    // fails, as it has no road to ride.
    if (setup.LevelFilePath.empty()) return !RidesALevel();
    if (!SavedLevelManager::i()->LoadRecording(setup.LevelFilePath)) return false;
    // The level's own highway number replaces the one chosen before. BuildCourse reads it from
    // GameSetup, so changing GameState alone would leave the wrong highway in place.
    GameState::i().Environment = setup.Environment =
        SavedLevelManager::i()->GetLoadedReplay()->GetHighway()->highwayNum;
    return true;
}

void GameManager::BuildCourse(bool firstRun) {
    const GameState& state = GameState::i();
    const bool fromLevel = RidesALevel();
    // The level is asked about first, because an event also counts as new spawning: it gets
    // FromReplay, a ChallengeScore run gets Updated and a plain arcade run gets Original.
    const FillType fill = fromLevel               ? FillType::FromReplay
                          : ModeUsesNewSpawning() ? FillType::Updated
                                                  : FillType::Original;

    HighwayManager& highways = *HighwayManager::i();
    highways.Clear();
    // A run begun from the map inside this scene may be on another highway than the last.
    if (highways.CurrentHighwayID() != GameSetup::i().Environment) highways.SetHighway(GameSetup::i().Environment);
    // SetUpRiders finds this recording running and adds the rider to it.
    if (state.GameType == GameType::ChallengeScore) SavedLevelManager::i()->Record();
    highways.CreateHighway(fromLevel ? HighwaySpawnMode::FromLevel : HighwaySpawnMode::Continuous);
    // Multiplayer leaves here, so the pools and spawners below are not started by this method for
    // it.
    if (MultiplayerGame()) return ShareTraffic(firstRun);
    PoolManager::i()->FillPools(fill, state.GameType == GameType::ChallengeFugitive, *highways.Highway());
    highways.StartSpawningHighways();

    if (!ModeUsesNewSpawning()) return SpawnManager::i()->StartSpawning(firstRun ? 5 : 1);
    using enum PvPSpawnManager::SpawnMode;
    const bool tutorial = TutorialGame();
    // The tutorial begins with false, true, false. GameTutorial turns the first mask on when its
    // obstacle lesson starts.
    PvPSpawnManager::i()->SetSpawningMasks(!tutorial, true, !tutorial);
    PvPSpawnManager::i()->StartSpawningObstacles(initialPlayerPos_,
                                                 tutorial    ? Continuous
                                                 : fromLevel ? FromGhost
                                                             : GenerateFixedLength,
                                                 tutorial ? 0 : 1);
}

void GameManager::SetUpRiders() {
    PlayerManager::i()->Clear();
    PlayerManager::i()->SetupPlayers(GameState::i().GameType, initialPlayerPos_, initialPlayerRot_);
    // SetupPlayers has to come first, as it must have filled GameState's Player before this line
    // dereferences it.
    Player& rider = *GameState::i().Player;
    // Stays off until HandOverControl, so that a collision during the introduction does not count
    // as a crash.
    rider.SetCanCrash(false);
    if (SavedLevelManager::i()->IsRecording()) SavedLevelManager::i()->RecordPlayer("", "");
    GameCamera::i()->SetPlayer(&rider);
    GameCamera::i()->CameraSway()->Begin();
    Fader::i()->FadeFromBlack(2);
}

// Returns when the arrival has been shown. A first run without new spawning plays
// StartGamePlayable; the others drive in under the animated camera, and a match introduces its
// opponent before that.
Routine GameManager::IntroductionHelper(bool firstRun) {
    const Ref<Player> rider = GameState::i().Player;
    if (PvPGame()) {
        ShowOpponentBanner();
        // The local rider is held still and out of sight during the opponent's clip, and restored
        // afterwards. Playback starts only then, or the ghost's ride would be under way while it
        // is still being introduced.
        rider->SetKinematic(true);
        rider->SetVisibility(false);
        co_await DriveInPlayable::i()->Play(*GameState::i().Opponent);
        rider->SetKinematic(false);
        rider->SetVisibility(true);
        SavedLevelManager::i()->Playback();
    }
    PvPSpawnManager::i()->SetUpdating(true);
    if (firstRun && !ModeUsesNewSpawning()) {
        // HandOverControl turns scoring on again after the opening scene.
        rider->SetCanScore(false);
        co_await StartGamePlayable::i()->Play(*rider, true);
        co_return;
    }
    PlayerManager::i()->DriveIn(*rider);
    if (MultiplayerGame()) PlayerManager::i()->DriveInOpponent();
    GameCamera::i()->SetView(GameCamera::i()->CameraViewForType(CameraViewType::IntroAnimated));
    while (GameCamera::i()->IsAnimating()) co_await NextFrame();
}

void GameManager::HandOverControl() {
    GameState& state = GameState::i();
    if (MultiplayerGame() && state.Opponent) state.Opponent->HideName();
    shouldShowBackButton_ = true;
    GameCamera::i()->SetMotorcycleView();
    PlayerManager::i()->PlayerInput()->SetAcceptsInput(true);
    state.Player->SetCanScore(true);
    state.Player->SetCanCrash(true);
    state.GameActive = true;
    // Raised last, so that listeners find GameActive set and a rider who accepts input, scores and
    // can crash.
    startGameEvent.Raise();
}

}  // namespace velo
