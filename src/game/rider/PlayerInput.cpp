/*
 * Turns touches, tilt, keys and pad into steering, braking, boosting and taunts for the Player on
 * the same object. Steering is worked out every frame, but nothing reaches the rider until
 * acceptsInput_ is set. Without tilt, one finger steers, and its id and starting point are kept
 * from frame to frame. A taunt also goes to the challenge log and, in a multiplayer game, to the
 * other device.
 */
#include "game/rider/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "game/persistence/DeviceManager.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/MatchPackets.h"
#include "game/replay/MultiplayerGameManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/rider/GameController.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeManager.h"
#include "game/store/BoostManager.h"

namespace velo {
namespace {

// Shares of the screen.
constexpr float kControlsHeight = 0.8f;  ///< Above this are the HUD's buttons.
constexpr float kMiddle = 0.5f;
// On a screen 1000 pixels wide, a drag of 220 pixels steers fully and one of 110 pixels by half.
constexpr float kFullSteeringDrag = 0.22f;

bool AnyHeld(auto... keys) { return (Input::KeyHeld(keys) || ...); }

bool PadHeld(std::string_view button) { return GameController::i()->GetButton(button); }

/// Whether a finger is strictly between two shares of the screen's width.
bool Touching(float left, float right) {
    return std::ranges::any_of(Input::Touches(), [=](const Touch& touch) {
        const Vec2 share = touch.position / Screen::Size();
        return share.y < kControlsHeight && share.x > left && share.x < right;
    });
}

}  // namespace

void PlayerInput::OnCreate() { motorcycle_ = GetComponent<Player>(); }

void PlayerInput::OnFrame() {
    const SettingsManager& settings = *SettingsManager::i();
    const bool tilt = settings.UseAccelerometerInput();
    const float steering = tilt ? Input::Acceleration().x : ReadSteeringFinger();
    turnValue_ = settings.ModifyTurnInput(steering * (DeviceManager::i()->IsiPad() ? 1.3f : 1.1f));
    if (!acceptsInput_) return;

    // The outer zones reach past the edges, where a dragged mouse may go.
    constexpr float kBeyond = 100;
    // With tilt, the left half brakes and the right half boosts. Without it, the left half steers,
    // 0.5 to 0.75 brakes and the rest boosts.
    const float boostFrom = tilt ? kMiddle : 0.75f;
    const Requests requests{
        .brake = Touching(tilt ? -kBeyond : kMiddle, boostFrom) || AnyHeld(Key::Down, Key::S) || PadHeld("Fire2"),
        .boost = Touching(boostFrom, kBeyond) || AnyHeld(Key::Up, Key::W, Key::Space) || PadHeld("Fire1"),
    };
    Player& rider = *motorcycle_;
    if (rider.ControlScheme() == MotorcycleControlScheme::AccelerateAndBrake) {
        ApplyAccelerateAndBrake(requests);
    } else {
        // This scheme ignores the brake request, so Down can serve as a boost key.
        rider.isBoosting = (requests.boost || AnyHeld(Key::E, Key::Down)) && BoostManager::i()->IsBoostAvailable();
    }
    rider.Turn(turnValue_);
    // Comes last to override the flags set above; steering still works during a respawn.
    if (rider.IsRespawning()) rider.isBraking = rider.isBoosting = false;
}

float PlayerInput::ReadSteeringFinger() {
    // Forgets a finger whose lifting was never seen, which would otherwise keep a new one from
    // taking over.
    if (Input::Touches().empty()) currentTouchID_ = kNoFinger;
    float steering = 0;
    for (const Touch& touch : Input::Touches()) {
        const Vec2 share = touch.position / Screen::Size();
        // Only a touch that begins in the left half can steer, but it may then be dragged
        // anywhere.
        const bool begins = touch.phase == TouchPhase::Began && share.x < kMiddle && share.y < kControlsHeight;
        if (currentTouchID_ == kNoFinger && begins) {
            currentTouchID_ = touch.fingerId;
            touchStartPos_ = touch.position;
        }
        if (touch.fingerId != currentTouchID_) continue;
        if (touch.Lifted()) currentTouchID_ = kNoFinger;
        steering = Clamp((touch.position.x - touchStartPos_.x) / (kFullSteeringDrag * Screen::Size().x), -1, 1);
    }
    return steering;
}

void PlayerInput::ApplyAccelerateAndBrake(Requests requests) {
    motorcycle_->isBraking = requests.brake;
    motorcycle_->isBoosting = requests.boost && BoostManager::i()->IsBoostAvailable();
    // Runs in each frame that the key is held; Taunt drops the repeats. Fire2 brakes as well.
    if (Input::KeyHeld(Key::T) || PadHeld("Fire2"))
        Taunt(GameCamera::i()->FirstPersonCamera() ? 1 : Random().Int(0, 3));
}

void PlayerInput::Taunt(int tauntNum) {
    // Returning before the log and the packet keeps a held key from counting one trick many times.
    if (!motorcycle_->IsAlive() || motorcycle_->DoingTrick()) return;
    motorcycle_->Taunt(tauntNum);
    if (ChallengeManager::Exists()) ChallengeManager::i()->LogEvent("TRICK", 1, true);
    if (MultiplayerGameManager::i()->multiplayerGame) {
        MultiplayerManager::i()->SendPacket(Encode(TauntPacket{.trick = tauntNum}), true);
    }
}

}  // namespace velo
