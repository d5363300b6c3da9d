/*
 * Spawns two riders at marked places, turns the game camera on them and later has one taunt while
 * the other flickers dark. Show stands both models and keeps them in leftMotorcycle_ and
 * rightMotorcycle_; the taunt routine reads those two references to tell winner from loser. Show,
 * Hide and a new game each go through DestroyModels, so no more than one pair stands at a time.
 * The routines wait between steps, and the models can vanish meanwhile, so they test their
 * references again after waiting.
 */
#include "game/screens/EndGameMPScene.h"

#include "engine/render/Camera.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/presentation/CameraSway.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/VOManager.h"
#include "game/presentation/Vignette.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/world/WeatherParticleEffects.h"

namespace velo {
namespace {

constexpr Color kStageColor = Rgb(0x1F1F1F);
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

/// The opponent's rider and bike, as the run knew them. The other player of a match told us only of their rider.
std::pair<std::string, std::string> OpponentLoadout() {
    // Outside a player match only a character ID is at hand, so the bike comes back as an empty
    // string and is handed to Spawn like that.
    if (!GameState::i().PlayerMatch()) return {MultiplayerGameManager::i()->OpponentCharacterID(), {}};
    const ChallengeManager& goals = *ChallengeManager::i();
    // The ghost is asked before the challenge, so it decides the loadout when both are set.
    if (const auto& ghost = goals.CurrentPlayerChallenge()) {
        // The whole loadout, as the popup and the race showed it, outfit, helmet and paint included.
        return {ghost->playerCharacterInfo.selectedCharacter, ghost->playerCharacterInfo.selectedMotorcycle};
    }
    if (const auto& challenge = goals.CurrentChallenge())
        return {challenge->opponentCharacter, challenge->opponentMotorcycle};
    // A player match with neither ghost nor challenge falls back to the same answer as a live one.
    return {MultiplayerGameManager::i()->OpponentCharacterID(), {}};
}

}  // namespace

void EndGameMPScene::OnEnable() { Listen(GameManager::newGameEvent, &EndGameMPScene::newGameEvent); }

// Only the models go here. The vignette and visible_ stay as they are until Hide.
void EndGameMPScene::newGameEvent(GameType, bool) { DestroyModels(); }

// The rider is made kinematic so that physics does not move it from its place. The caller gets a
// reference to the live instance and has to store it, or DestroyModels cannot find it later.
Player& EndGameMPScene::Stand(const Object& place, const std::string& characterFull, const std::string& bikeFull) {
    auto& rider = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), place.Position(), place.Rotation());
    rider.SetKinematic(true);
    rider.StopAllCollisions();
    rider.PlayerSpawner()->Spawn(characterFull, bikeFull);
    return rider;
}

void EndGameMPScene::Show() {
    // A second Show without a Hide between would otherwise leave the earlier pair standing, since
    // the references are overwritten below.
    DestroyModels();
    const auto [opponentRider, opponentBike] = OpponentLoadout();
    CharacterManager& characters = *CharacterManager::i();
    Player& left = Stand(*endTransform1, opponentRider, opponentBike);
    Player& right = Stand(*endTransform2, characters.GetSelectedCharacter(true).ToString(),
                          characters.GetSelectedMotorcycle(true).ToString());
    leftMotorcycle_ = left;
    rightMotorcycle_ = right;
    // Both voices are loaded now because either rider may turn out the winner, whose line
    // AnimateEndTauntsHelper plays.
    VOManager::i()->LoadCharacterVO(left.GetCharacterID());
    VOManager::i()->LoadCharacterVO(characters.GetSelectedCharacterBase());

    GameCamera& rig = *GameCamera::i();
    for (Player* rider : {&left, &right}) {
        rider->StandIdle();
        // A bike may have no engine, and then it just stands silent.
        if (MotorcycleEngine* engine = rider->bike->Engine()) engine->PlayIdle();
        rider->ShowFrontLights(true);
        // The riders look at the viewer.
        CharacterIK& ik = *rider->character->CharacterIK();
        ik.ikActive = true;
        ik.SetWeights(0, 0, 0, 0);
        ik.SetLookAtWeight(0.35f);
        ik.SetLookAtPosition(&rig.mainCamera->Owner());
    }

    rig.SetCameraState(CameraState::Inactive);
    rig.CameraTransform().SetPosition(cameraTransform->Position());
    rig.CameraTransform().SetRotation(cameraTransform->Rotation());
    rig.CameraSway()->maxAngleOffset = 0.2f;
    rig.CameraSway()->Begin();
    rig.mainCamera->fieldOfView = kFieldOfView;
    rig.mainCamera->farClip = kSetReach;
    // The stage colour below shows only because the camera clears to a solid colour.
    rig.mainCamera->clearMode = ClearMode::SolidColor;
    rig.mainCamera->backgroundColor = kStageColor;
    Vignette::i()->ShowImmediately(1);
    WeatherParticleEffects::i()->Hide();
    visible_ = true;
}

// OnCreate calls this before anything was shown, so it has to cope with empty references and with
// a vignette that does not exist yet. It leaves the camera as Show set it.
void EndGameMPScene::Hide() {
    DestroyModels();
    if (Vignette::Exists() && Vignette::i()->IsVisible()) Vignette::i()->Hide(false);
    visible_ = false;
}

void EndGameMPScene::DestroyModels() {
    // The loop goes over pointers to the members so that clearing reaches the members themselves
    // and not copies. A second call finds both empty and does nothing.
    for (Ref<Player>* model : {&leftMotorcycle_, &rightMotorcycle_}) {
        if (*model) (*model)->Owner().Destroy();
        *model = {};
    }
}

void EndGameMPScene::AnimateEndTaunts(int playerScore, int opponentScore) {
    StartRoutine("AnimateEndTauntsHelper", AnimateEndTauntsHelper(playerScore, opponentScore));
}

// This can also be started on another object, as EndGamePvP does with its tally; it then stops
// with that object's routines, while the dimming still runs on this scene.
Routine EndGameMPScene::AnimateEndTauntsHelper(int playerScore, int opponentScore) {
    co_await Seconds(Random().Float(0.1f, 0.3f));
    // A tie gets neither taunt nor dimming. The models are tested after the wait because Hide or a
    // new game may have removed them during it.
    if (playerScore == opponentScore || !leftMotorcycle_ || !rightMotorcycle_) co_return;
    // The player stands on the right: 1200 against 900 makes the right rider the winner, 900
    // against 1200 the left one.
    const Ref<Player> winner = playerScore > opponentScore ? rightMotorcycle_ : leftMotorcycle_;
    const Ref<Player> loser = winner == rightMotorcycle_ ? leftMotorcycle_ : rightMotorcycle_;
    winner->StandTaunt();
    StartRoutine("DimMotorcycle", DimMotorcycle(loser));
    co_await Seconds(0.5f);
    // The winner may have been destroyed during the half second, so it is tested once more.
    if (winner) VOManager::i()->Play(VOManager::Type::CloseCall, winner->GetCharacterID());
}

// The reference is taken by value so that the routine keeps its own across the waits; the lambda
// refers to that copy. The bike darkens at 0, lights up at 0.08 s, darkens at 0.16 s, lights up
// between 0.19 and 0.24 s, and darkens for good between 0.23 and 0.32 s.
Routine EndGameMPScene::DimMotorcycle(Ref<Player> dimMoto) {
    const auto tint = [&dimMoto](Color color) {
        if (dimMoto) dimMoto->SetColor(color);
    };
    tint(kDimmed);
    co_await Seconds(0.08f);
    tint(kWhite);
    co_await Seconds(0.08f);
    tint(kDimmed);
    co_await Seconds(Random().Float(0.03f, 0.08f));
    tint(kWhite);
    co_await Seconds(Random().Float(0.04f, 0.08f));
    tint(kDimmed);
}

}  // namespace velo
