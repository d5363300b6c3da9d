/*
 * Shows the result of a live match and the ways to a rematch or back to the title. Here player 1
 * is the local player and player 2 the opponent. Show writes names, scores and status, and starts
 * the gas caps' flight when somebody won. Riding again hides the button and waits for the
 * opponent, unless ShowOpponentLeft withdraws the offer. Going to the menu leaves the match first,
 * then waits out an advert if one is shown, and loads the title scene.
 */
#include "game/screens/EndGameScreenMP.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/presentation/AudioCrumb.h"
#include "game/presentation/Vignette.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/screens/EndGameMPScene.h"
#include "game/services/AdManager.h"
#include "game/store/PackManager.h"
#include "game/ui/Fader.h"
#include "game/ui/UIManager.h"

namespace velo {
namespace {

constexpr float kRewardDelay = 1.2f;  ///< Seconds from the screen's opening to the gas caps' appearance.
constexpr float kRewardShown = 2.5f;  ///< Seconds for which they stand before they fly.
constexpr float kRewardFlight = 0.3f;

/// The desktop knows no player names, and a blank line looks broken.
std::string NameOr(const std::string& name, std::string_view fallback) {
    return name.empty() ? std::string(fallback) : name;
}

}  // namespace

void EndGameScreenMP::OnCreate() {
    UIScreen::OnCreate();
    Owner().SetChildrenActive(false);
}

void EndGameScreenMP::Show() {
    const GameState& state = GameState::i();
    const MultiplayerManager& session = *MultiplayerManager::i();
    player1NameText->SetText(NameOr(session.Alias(), "YOU"));
    player2NameText->SetText(NameOr(MultiplayerGameManager::i()->opponentName, "RIVAL"));
    player1ScoreText->SetText(FormatNumber(state.PlayerScore) + " pts");
    player2ScoreText->SetText(FormatNumber(state.OpponentScore) + " pts");
    ResetGasLabels();
    const MultiplayerGameResult result = GameManager::i()->MatchResult();
    // Any result other than a win or a loss reads as a tie on both sides and starts no gas cap
    // flight.
    const bool won = result == MultiplayerGameResult::Win, lost = result == MultiplayerGameResult::Loss;
    player1StatusText->SetText(won ? "Winner" : lost ? "Loser" : "Tie");
    player2StatusText->SetText(won ? "Loser" : lost ? "Winner" : "Tie");

    Owner().SetChildrenActive(true);
    UIScreen::Show();
    gasCapsStartPos_ = gasCapsTransform->Position();
    // The caps stay out of sight until GiveGasCapsHelper has waited out its delay.
    gasCapsTransform->SetActive(false);
    Vignette::i()->Show(1);
    if (won || lost) StartRoutine("GiveGasCapsHelper", GiveGasCapsHelper());

    // The labels and the button are reset from the last match first; ShowOpponentLeft has to
    // follow, or these lines would bring the button back.
    waitingOnOpponentRenderer->SetActive(false);
    opponentLeftRenderer->SetActive(false);
    rideAgainButton->Owner().SetActive(true);
    rideAgainButton->interactable = true;
    if (!session.connected) ShowOpponentLeft();
}

void EndGameScreenMP::Hide() {
    // This cuts off a flight still under way, along with any other routine of this screen.
    StopAllRoutines();
    UIScreen::Hide();
    Owner().SetChildrenActive(false);
    if (EndGameMPScene::Exists()) EndGameMPScene::i()->Hide();
}

void EndGameScreenMP::ShowOpponentLeft() {
    opponentLeftRenderer->SetActive(true);
    // The opponent may leave after the player asked for a rematch, so the waiting notice is taken
    // down too.
    waitingOnOpponentRenderer->SetActive(false);
    rideAgainButton->Owner().SetActive(false);
}

void EndGameScreenMP::ResetGasLabels() {
    player1GasText->SetText("");
    player2GasText->SetText("???");
}

// The caps appear 1.2 seconds in, start to fly at 3.7 and are gone at about 4.
Routine EndGameScreenMP::GiveGasCapsHelper() {
    co_await Seconds(kRewardDelay);
    gasCapsTransform->SetPosition(gasCapsStartPos_);
    gasCapsTransform->SetActive(true);
    AudioCrumb{showRewardClip}.Play();
    co_await Seconds(kRewardShown);

    AudioCrumb{rewardFlyClip}.Play();
    // Show starts this only for a win or a loss, so anything but a win sends the caps to the
    // opponent's side.
    const bool playerWon = GameManager::i()->MatchResult() == MultiplayerGameResult::Win;
    const Vec3 target = (playerWon ? player1GasText : player2GasText)->Owner().Position();
    for (float elapsed = 0; elapsed < kRewardFlight; elapsed += Time::Delta()) {
        // Halfway, at 0.15 seconds, the fraction is 0.5. It stays below 1 inside the loop, and the
        // caps are hidden straight after the last step.
        gasCapsTransform->SetPosition(Lerp(gasCapsStartPos_, target, elapsed / kRewardFlight));
        co_await NextFrame();
    }
    // Only shown: a match pays nothing.
    gasCapsTransform->SetActive(false);
    ResetGasLabels();
}

void EndGameScreenMP::MainMenuButtonPressed() {
    UIManager::Play(&UIManager::clickClip);
    if (MultiplayerManager::Exists()) MultiplayerManager::i()->LeaveMatch();
    // The screen is not hidden here: Hide stops this object's routines, and the title scene would
    // then not be loaded.
    StartRoutine("PlayAdAndReturnToMainMenu", PlayAdAndReturnToMainMenu());
}

Routine EndGameScreenMP::PlayAdAndReturnToMainMenu() {
    // A player who has bought something skips the advert and goes straight to the title.
    if (!PackManager::HasBoughtSomething() && AdManager::Exists()) {
        AdManager::i()->ShowInterstitial("MP End");
        if (AdManager::ServiceAvailable()) {
            // The half second gives the advert time to come up; polling at once could find nothing
            // showing and move on.
            co_await Seconds(0.5f);
            while (AdManager::i()->ShowingInterstitial() || AdManager::i()->ShowingVideo()) co_await NextFrame();
        }
    }
    Fader::i()->Set(1);
    World::Current().LoadScene("Title");
    co_return;
}

void EndGameScreenMP::RideAgainButtonPressed() {
    UIManager::Play(&UIManager::clickClip);
    // With the button gone the player cannot ask twice, and the notice takes its place.
    rideAgainButton->Owner().SetActive(false);
    waitingOnOpponentRenderer->SetActive(true);
    // A rematch is requested only when none is being waited for already.
    if (!MultiplayerManager::i()->WaitingForRematch()) MultiplayerManager::i()->Rematch();
}

}  // namespace velo
