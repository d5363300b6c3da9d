/*
 * Ends a run of any kind and leads to the screen that follows it. `EndGame` shuts the ride down at
 * once: it clears the active flag, stops input, recording and routines, and raises `endGameEvent`.
 * `EndGameHelper` then takes its time over the rest: a closing scene, the save, and one of three
 * ends, which are the match result, the onboarding map or the usual end screen after a possible ad
 * and review prompt.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/TutorialState.h"
#include "game/map/WorldMap.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/CameraUtilities.h"
#include "game/presentation/EndGameCamera.h"
#include "game/presentation/EndGamePlayable.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/replay/OpponentDistanceUI.h"
#include "game/replay/SavedLevelManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerInput.h"
#include "game/rider/PlayerManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/screens/EndGameMPScene.h"
#include "game/screens/EndGameScreen.h"
#include "game/services/AdManager.h"
#include "game/services/CVNAnalytics.h"
#include "game/services/RateUsDialog.h"
#include "game/services/ReviewPrompt.h"
#include "game/services/ScreenshotManager.h"
#include "game/store/PackManager.h"
#include "game/ui/DialogManager.h"
#include "game/ui/Fader.h"
#include "game/ui/GameUI.h"
#include "game/world/PoolManager.h"

namespace velo {
namespace {

// Relies on `EndGame` having stopped the recording already. The ghost is kept only for a score
// challenge whose main goal was met, and not during onboarding.
void KeepWinningGhost() {
    const GameState& state = GameState::i();
    if (state.GameType == GameType::ChallengeScore && ChallengeManager::i()->DidCompleteMainChallenge() &&
        SavedLevelManager::i()->HasRecording() && TutorialState::i().IsCompleted()) {
        SavedLevelManager::i()->SaveRecording(true, state.PlayerScore, std::to_string(state.Environment));
    }
}

}  // namespace

void GameManager::EndGame(EndGameType endType) {
    GameState& state = GameState::i();
    // The first caller wins. A later call in the same run, say by a crash just after the finish,
    // changes nothing, so `endType_` keeps the first reason.
    if (!std::exchange(state.GameActive, false)) return;
    state.CurrentState = GameState::State::EndGame;
    endType_ = endType;
    PlayerManager::i()->PlayerInput()->SetAcceptsInput(false);
    state.Player->StopTurningImmediately();
    if (SavedLevelManager::i()->IsRecording()) SavedLevelManager::i()->StopRecording();
    SavedLevelManager::i()->End();
    if (MultiplayerGame()) MultiplayerManager::i()->EndMatch();
    // Ends the crash sequence and its skip if they are still waiting. It must come before
    // `EndGameHelper` is started below, or it would stop that too.
    StopAllRoutines();

    ResetTime();
    Quality::Current().shadowDistance = kCloseShadowDistance;
    GameCamera::i()->CameraSway()->Stop();
    GameCamera::i()->mainCamera->fieldOfView = CameraUtilities::defaultFOV;
    EndGameCamera::i()->Hide();
    GameUI::i()->Hide();
    if (OpponentDistanceUI::Exists()) OpponentDistanceUI::i()->Hide();
    highwayAmbientObj->volume = 1;
    // Listeners find the run already inactive, its state at `EndGame` and time reset, while the
    // closing scene has not yet begun.
    endGameEvent.Raise(state.GameType, endType);

    using enum EndGameType;
    if (endType == CourseFinished || endType == TutorialFinished || endType == ChallengeFinished)
        state.Player->SlideAndStop();
    StartRoutine("EndGameHelper", EndGameHelper());
}

Routine GameManager::ClosingSceneHelper() {
    const GameState& state = GameState::i();
    if (MultiplayerGame()) co_return co_await MatchClosingHelper();
    const bool hasTarget = state.GameType == GameType::Challenge || state.GameType == GameType::ChallengeFugitive;
    // Runs with neither a target nor placed traffic have no closing scene and go straight on to
    // the save.
    if (!hasTarget && !ModeUsesNewSpawning()) co_return;

    if (PvPGame()) PoolManager::i()->Clear();
    // In the modes with a target, a rider who is no longer alive gets no scene, but the engines
    // are still silenced below. The other modes play it either way.
    if (!hasTarget || state.Player->IsAlive()) co_await EndGamePlayerChallengePlayable::i()->Play(*state.Player);
    state.Player->StopAudio();
    if (state.Opponent) state.Opponent->StopAudio();
}

Routine GameManager::VersusSceneHelper() {
    // The riders are cleared away behind black. If an earlier scene has left the fader up, fading
    // again is skipped.
    if (!Fader::i()->IsVisible()) co_await Fader::i()->FadeToBlack(0.75f);
    PlayerManager::i()->Clear();
    EndGameMPScene::i()->Show();
    co_await Seconds(0.2f);
    co_await Fader::i()->FadeFromBlack(1);
}

Routine GameManager::ShowMainAd() {
    const GameType type = GameState::i().GameType;
    if (type == GameType::ChallengePlayer || type == GameType::PvP) co_return;
    if (PackManager::HasBoughtSomething() || !AdManager::Exists()) co_return;
    AdManager::i()->ShowInterstitial("In Game");
    // Without an ad service there is nothing to wait for.
    if (!AdManager::i()->ServiceAvailable()) co_return;
    // The loop below ends at the first frame with no ad showing, so this pause gives the
    // interstitial time to appear. Without it the end screen could come up before the ad.
    co_await Seconds(1.25f);
    while (AdManager::i()->ShowingInterstitial() || AdManager::i()->ShowingVideo()) co_await NextFrame();
    co_await Seconds(0.15f);
}

Routine GameManager::EndGameHelper() {
    co_await ClosingSceneHelper();
    PlayerDataManager::i()->SavePlayer(true);
    CVNAnalytics::TrackScreen("End");
    ScreenshotManager::i()->ProcessScreenshots();
    // A match stops here: no ghost, ad, review prompt or ordinary end screen follows.
    if (MultiplayerGame()) {
        ShowMatchResult();
        PlayerDataManager::i()->CheckForChallengeUpdates(false);
        co_return;
    }
    KeepWinningGhost();
    if (MusicManager::i()->PlayMusic()) MusicManager::i()->StopMusic();
    if (PvPGame() && TutorialState::i().IsCompleted()) co_await VersusSceneHelper();
    // Either condition is enough, so replaying the tutorial after onboarding also ends at the map,
    // without an ad.
    if (!TutorialState::i().IsCompleted() || GameState::i().GameType == GameType::Tutorial) co_return OnboardingEnd();
    co_await ShowMainAd();
    if (ReviewPrompt::DueAtRunEnd()) {
        // Every answer closes it.
        const Ref<Dialog> prompt(DialogManager::ShowDialog(RateUsDialog::kPath));
        while (prompt) co_await NextFrame();
    }
    EndGameScreen::i()->Show(GameState::i().GameType);
    PlayerDataManager::i()->CheckForChallengeUpdates(false);
}

}  // namespace velo

namespace velo {

// A current challenge of type `Player` is completed however the run ended, so a lost or crashed
// ride does not hold up the onboarding. This is done before the tutorial state moves on.
void GameManager::OnboardingEnd() {
    ChallengeManager& challenges = *ChallengeManager::i();
    const auto& current = challenges.CurrentChallenge();
    if (current && current->challengeType == ChallengeType::Player) challenges.CompleteChallenge(current);
    TutorialState::i().EndGameAdvance(GameState::i().GameType);
    WorldMap::i()->Show();
    // Lifts the black that a closing scene may have left over the map. At 0.1 or below the overlay
    // is left as it is.
    if (Fader::i()->BlackOverlay() > 0.1f) {
        Fader::i()->Hide();
        Fader::i()->FadeFromBlack(0.5f);
    }
}

}  // namespace velo
