/*
 * Keeps the score panel in step with events from the score, challenge and power-up managers. Show
 * writes the whole panel from the current state, and the handlers then change only what an event
 * touches. Counts go through Write, which may start a pop, while UpdateUI writes the captions and,
 * in challenge modes, the progress. The badge shows a running multiplier, its fade or the boost
 * bonus charge, and OnFrame moves between them while the panel is visible.
 */
#include "game/ui/ScoreUI.h"

#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameState.h"
#include "game/frame/Vectorx.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/scoring/ChainManager.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/ui/Pulse.h"
#include "game/world/PowerUpManager.h"

namespace velo {
namespace {

constexpr float kBadgeFadeSeconds = 2;

bool ShowsProgress() {
    const GameType type = GameState::i().GameType;
    return type == GameType::Challenge || type == GameType::ChallengeFugitive;
}

/// 1 for a power-up that multiplies nothing.
int MultiplierOf(PowerUpType type) {
    switch (type) {
        case PowerUpType::BoostBonus:
        case PowerUpType::Multiplier2X: return 2;
        case PowerUpType::Multiplier3X: return 3;
        case PowerUpType::Multiplier4X: return 4;
        default: return 1;
    }
}

// The two sources do not stack. The larger one counts, so a 3x power-up during a boost bonus gives
// 3, not 6, and 1 means that nothing is running.
int RunningMultiplier() {
    return std::max(PowerUpManager::i()->CurrentMultiplier(), ChainManager::i()->BoostBonusActive() ? 2 : 1);
}

}  // namespace

void ScoreUI::OnCreate() {
    // Pops start from this scale and return to it, so it has to be read before the first one runs.
    pointsStartScale_ = pointsText->Owner().LocalScale();
    HudPanel::OnCreate();
}

void ScoreUI::OnEnable() {
    Listen(ChallengeManager::updateChallengeEvent, &ScoreUI::updateChallengeEvent);
    Listen(ScoreManager::scoreEvent, &ScoreUI::scoreEvent);
    Listen(PowerUpManager::powerUpStartEvent, &ScoreUI::powerUpStartEvent);
    Listen(PowerUpManager::powerUpEndEvent, &ScoreUI::powerUpEndEvent);
}

void ScoreUI::Show(bool animateIn) {
    const GameState& state = GameState::i();
    const ChallengeManager& goals = *ChallengeManager::i();
    SetScore(state.PlayerScore, false);
    SetOpponentScore(state.OpponentScore, false);
    // Comes after SetScore, because in a challenge it overwrites the points with the progress.
    UpdateUI(goals.CurrentChallenge().get(), goals.ChallengeScore());
    Reveal(animateIn ? -1 : 0);

    opponentRectTransform->Owner().SetActive(state.PlayerMatch());
    if (state.PlayerMatch() && goals.CurrentPlayerChallenge()) {
        opponentFooterText->SetText(goals.CurrentPlayerChallenge()->playerName + " SCORE");
    }

    // What an earlier showing left of the badge, fade and tint is cleared first, and then a
    // multiplier that is already running is put back. In the other order it would be wiped at
    // once.
    EnableBadge(false);
    StopFadeOutEffect();
    pointsText->color = kWhite;
    if (RunningMultiplier() > 1) ShowMultiplier(RunningMultiplier());
}

bool ScoreUI::ShouldHideAtEndGame() {
    if (!ShowsProgress()) return true;
    const auto& challenge = ChallengeManager::i()->CurrentChallenge();
    return !challenge || challenge->targetType != "DISTANCE_TRAVELED_RAGDOLL";
}

void ScoreUI::UpdateUI(const ChallengeInfo* challenge, int score) {
    if (!ShowsProgress()) return footerText->SetText(GameState::i().PlayerMatch() ? "YOUR SCORE" : "SCORE");
    if (!challenge) return;
    pointsText->SetText(ChallengeManager::ScoreFormat(challenge->targetType, challenge->score, score));
    footerText->SetText(ToUpper(ChallengeManager::ScoreDisplayStr(challenge->targetType, 2)));
}

void ScoreUI::updateChallengeEvent(const std::shared_ptr<ChallengeInfo>& challenge, int score) {
    // Compares pointers, so an update for another challenge object is ignored even if its contents
    // match.
    if (challenge == ChallengeManager::i()->CurrentChallenge()) UpdateUI(challenge.get(), score);
}

void ScoreUI::scoreEvent(Player& scoringMotorcycle, float /*carDistance*/) {
    if (!GameManager::ModeUsesBoostPowerUp()) return;
    const GameState& state = GameState::i();
    if (&scoringMotorcycle == state.Player) {
        SetScore(state.PlayerScore, true);
    } else {
        SetOpponentScore(state.OpponentScore, true);
    }
}

void ScoreUI::Write(Label& label, const char* routine, int points, bool jitter) {
    label.SetText(FormatNumber(points));
    // While a pop is running only the text changes, and the pop is left to finish. Zero never
    // pops. Separate routine names let the two labels pop at the same time.
    if (points != 0 && jitter && !RoutineRunning(routine)) StartRoutine(routine, JitterHelper(label.Owner()));
}

Routine ScoreUI::JitterHelper(Ref<Object> text) {
    const float length = Random().Float(0.2f, 0.25f);
    const Vec3 popped = pointsStartScale_ * PopScale(*text);
    for (float timer = 0; timer < length; timer += Time::Delta()) {
        text->SetLocalScale(Vector3x::Berp(popped, pointsStartScale_, timer / length));
        co_await NextFrame();
    }
    // The loop ends before the ratio is applied at 1, so the exact scale is set here.
    text->SetLocalScale(pointsStartScale_);
}

float ScoreUI::PopScale(Object& text) {
    constexpr float kPop = 1.5f;
    // Its rectangle grows up from its bottom edge, clear of the caption under it, and not past the screen's top.
    const std::array<Vec3, 4> corners = RectTransform::Of(text).WorldCorners();
    const float bottom = corners[0].y, height = corners[1].y - bottom;
    const float room = Canvas::Size().y / 2 - bottom;
    // If the canvas top is at 500, a text 100 high with its bottom at 380 has 120 of room and pops
    // to 1.2. With 300 of room it stops at 1.5, and with less than its own height it stays at 1.
    return height > 0 ? std::clamp(room / height, 1.f, kPop) : kPop;
}

void ScoreUI::powerUpStartEvent(PowerUpType pu) {
    if (MultiplierOf(pu) == 1) return;
    if (pu != PowerUpType::BoostBonus) {
        StopFadeOutEffect();
        powerUp2XPulse->length = 1.3f;
    }
    ShowMultiplier(MultiplierOf(pu));
}

void ScoreUI::powerUpEndEvent(PowerUpType pu) {
    if (MultiplierOf(pu) == 1) return;
    FadeOutEffect();
    pointsText->color = kWhite;
}

void ScoreUI::FadeOutEffect() {
    fadeOutEffectTimer_ = 0;
    fadeOutPUEffect_ = true;
}

void ScoreUI::OnFrame() {
    if (!Visible()) return;
    if (fadeOutPUEffect_) {
        // One second in, the alpha is 1 - 1 / 2 = 0.5. The return below holds off the charge
        // display until the fade is over.
        multiplierGroup->SetAlpha(1 - fadeOutEffectTimer_ / kBadgeFadeSeconds);
        fadeOutEffectTimer_ += Time::Delta();
        if (fadeOutEffectTimer_ < kBadgeFadeSeconds) return;
        EnableBadge(false);
        StopFadeOutEffect();
        // Another multiplier may still be running when the fade ends, and its badge has just been
        // switched off.
        if (RunningMultiplier() > 1) ShowMultiplier(RunningMultiplier());
    } else if (RunningMultiplier() == 1 && GameManager::ModeUsesBoostPowerUp() && !GameManager::TutorialGame() &&
               ChainManager::i()->CanGetBoostBonus()) {
        ShowCharge(ChainManager::i()->BoostBonusProgress());
    }
}

void ScoreUI::ShowMultiplier(int multiplier) {
    EnableBadge(true);
    powerUpImage->SetSprite(multiplier == 2 ? powerUp2XSprite : multiplier == 3 ? powerUp3XSprite : powerUp4XSprite);
    powerUpText->SetText(std::to_string(multiplier) + "x");
    powerUpBoostOverlay->SetFillAmount(1);
    powerUp2XPulse->SetEnabled(true);
    pointsText->color = powerUpTextColor;
}

void ScoreUI::ShowCharge(float progress) {
    EnableBadge(progress > 0.01f);
    powerUpImage->SetSprite(powerUpSpriteBoostUnfilled);
    powerUpBoostOverlay->SetSprite(powerUpSpriteBoostFilled);
    // An empty charge maps to 0.1 of the overlay and a full one to 0.8, so half a charge gives
    // 0.45.
    powerUpBoostOverlay->SetFillAmount(Lerp(0.1f, 0.8f, progress));
    powerUpText->SetText("2x");
}

void ScoreUI::EnableBadge(bool enabled) {
    // Undoes a fade, which may have left the group nearly transparent.
    multiplierGroup->SetAlpha(1);
    powerUpText->SetEnabled(enabled);
    powerUpImage->SetEnabled(enabled);
    powerUpBoostOverlay->SetEnabled(enabled);
    if (!enabled) powerUp2XPulse->SetEnabled(false);
}

}  // namespace velo
