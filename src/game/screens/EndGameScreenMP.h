#pragma once

#include "engine/audio/AudioClip.h"
#include "game/frame/SoleInstance.h"
#include "game/ui/UIScreen.h"

namespace velo {

class Button;
class Label;

/// The result of a real-time match, over the stage on which both riders stand: the two names, scores and verdicts,
/// the gas caps that fly to the winner, and the ways on: a rematch with the same player, or the title.
class EndGameScreenMP : public UIScreen, public SoleInstance<EndGameScreenMP> {
public:
    // Player 1 is the local player, on the right beside its rider; player 2 the other one, on the left.
    Ref<Label> player1NameText, player1ScoreText, player1GasText, player1StatusText;
    Ref<Label> player2NameText, player2ScoreText, player2GasText, player2StatusText;
    Ref<Object> gasCapsTransform;  ///< Flies to the winner's gas label, which shares its parent.
    Ref<Button> rideAgainButton;
    Ref<Object> waitingOnOpponentRenderer;  ///< "MP Waiting"
    Ref<Object> opponentLeftRenderer;       ///< "MP Opponent Left"
    AudioClipPtr showRewardClip, rewardFlyClip;

    void Show() override;
    void Hide() override;

    /// The other player has gone: says so, and takes the rematch away.
    void ShowOpponentLeft();

    void MainMenuButtonPressed();
    void RideAgainButtonPressed();

private:
    void OnCreate() override;

    Routine GiveGasCapsHelper();
    Routine PlayAdAndReturnToMainMenu();
    void ResetGasLabels();

    Vec3 gasCapsStartPos_;
};

}  // namespace velo
