/*
 * Drives the dial, the boost count and the tank's swelling. Each step eases the shown speed
 * towards the rider's and derives both the number and the needle from that eased value. Boost
 * events of the player's own rider swell the tank and let it spring back, always relative to the
 * scale read at creation.
 */
#include "game/ui/SpeedometerUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/replay/MPClockUI.h"
#include "game/rider/Player.h"
#include "game/store/BoostManager.h"
#include "game/ui/Jitter.h"
#include "game/ui/UIProgressBar.h"

namespace velo {
namespace {

constexpr float kSwollen = 1.2f;

}  // namespace

void SpeedometerUI::OnCreate() {
    tankStartScale_ = tankRectTransform->LocalScale();
    HudPanel::OnCreate();
}

void SpeedometerUI::OnEnable() {
    Listen(GameManager::newGameEvent, &SpeedometerUI::newGameEvent);
    Listen(Player::boostStartEvent, [this](Player& rider) {
        if (&rider == GameState::i().Player) ScaleUp();
    });
    Listen(Player::boostEndEvent, [this](Player& rider) {
        if (&rider == GameState::i().Player) ScaleDown();
    });
}

void SpeedometerUI::newGameEvent(GameType, bool) {
    displaySpeed_ = 0;
    speedText->SetText("0");
    SetTankScale(1);
}

void SpeedometerUI::Show(bool animateIn) {
    GetBoosts();
    Reveal(animateIn ? 1 : 0);
    boostGroup->SetActive(GameManager::SingleplayerGame());
    GameManager::MultiplayerGame() ? clock->Show() : clock->Hide();
    boostTanksText->SetEnabled(!GameManager::TutorialGame());
    tankJitter->SetEnabled(false);
}

void SpeedometerUI::GetBoosts() {
    const BoostManager& tanks = *BoostManager::i();
    if (tanks.HasInfiniteBoosts()) {
        // Matches no real count, so the number is written again once boosts are finite.
        boosts_ = -1;
        boostTanksText->SetText("∞");
    } else if (std::exchange(boosts_, tanks.Boosts()) != tanks.Boosts()) {
        boostTanksText->SetText(FormatNumber(boosts_));
    }
    boostBar->SetSize(GameManager::TutorialGame() ? 1 : tanks.GetBoostFillAvailable());
}

void SpeedometerUI::OnStep() {
    if (!Visible()) return;
    // Without a rider the last speed stays the target.
    if (const Player* rider = GameState::i().Player) speed_ = rider->VisibleSpeed();
    GetBoosts();
    // The shown speed changes by at most 80 a second, so a jump from 0 to 160 takes about two
    // seconds.
    displaySpeed_ = MoveTowards(displaySpeed_, speed_, Time::SmoothDelta() * 80);
    speedText->SetText(std::to_string(TruncateToInt(displaySpeed_)));

    const float t = InverseLerp(kLowestSpeed, kHighestSpeed, displaySpeed_);
    const float tremor = Mathfx::PingPong(-3 * t, 3 * t, Time::SinceSceneLoad() * 15 * t);
    // At a shown speed of 96, t is (96 - 22) / 148 = 0.5 and the dial angle is 10. It is
    // subtracted because positive angles turn counterclockwise. The tremor grows with t, here to
    // 1.5 degrees either way.
    needlePivotTrans->SetLocalEuler({0, 0, tremor - Lerp(kLowestAngle, kHighestAngle, t)});
}

void SpeedometerUI::SetTankScale(float factor) {
    tankRectTransform->SetLocalScale(tankStartScale_ * Vec3{factor, factor, 1});
}

void SpeedometerUI::ScaleUp() {
    // A shrink still under way would overwrite the swollen scale on its next frame.
    StopRoutine("ScaleDownHelper");
    SetTankScale(kSwollen);
    tankJitter->SetEnabled(true);
}

void SpeedometerUI::ScaleDown() { StartRoutine("ScaleDownHelper", ScaleDownHelper()); }

Routine SpeedometerUI::ScaleDownHelper() {
    constexpr float kLength = 0.2f;
    tankJitter->SetEnabled(false);
    for (float timer = 0; timer < kLength; timer += Time::Delta()) {
        SetTankScale(Mathfx::Berp(kSwollen, 1, timer / kLength));
        co_await NextFrame();
    }
    // Clears what the spring's last frame left over.
    SetTankScale(1);
}

Routine SpeedometerUI::QuickJitterHelper(float time) {
    tankJitter->SetEnabled(true);
    co_await Seconds(time);
    tankJitter->SetEnabled(false);
}

}  // namespace velo
