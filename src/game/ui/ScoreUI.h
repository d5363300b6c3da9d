#pragma once

#include <memory>

#include "engine/ui/Sprite.h"
#include "game/ui/HudPanel.h"
#include "game/world/PowerUpType.h"

namespace velo {

class CanvasGroup;
class CanvasImage;
class ChallengeInfo;
class Label;
class Player;
class Pulse;

/// The HUD's points or challenge progress, the opponent's points, and the badge that shows a multiplier or the boost
/// bonus filling up.
class ScoreUI : public HudPanel {
public:
    Ref<Label> pointsText, footerText;
    Ref<Label> opponentScoreText, opponentFooterText;
    Ref<RectTransform> opponentRectTransform;

    Ref<CanvasGroup> multiplierGroup;
    Ref<Label> powerUpText;
    Ref<CanvasImage> powerUpImage, powerUpBoostOverlay;
    Ref<Pulse> powerUp2XPulse;
    Color powerUpTextColor;  ///< Of the points, while they are multiplied.
    SpritePtr powerUp2XSprite, powerUp3XSprite, powerUp4XSprite;
    SpritePtr powerUpSpriteBoostUnfilled, powerUpSpriteBoostFilled;

    void Show(bool animateIn);
    /// False when the goal is how far the ragdoll flies.
    static bool ShouldHideAtEndGame();

    /// With `jitter` the number pops.
    void SetScore(int s, bool jitter) { Write(*pointsText, "JitterHelper", s, jitter); }
    void SetOpponentScore(int s, bool jitter) { Write(*opponentScoreText, "JitterHelper2", s, jitter); }
    /// The caption, and for a challenge its progress.
    void UpdateUI(const ChallengeInfo* challenge, int score);

    /// The badge fades away over two seconds.
    void FadeOutEffect();
    void StopFadeOutEffect() { fadeOutPUEffect_ = false; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void updateChallengeEvent(const std::shared_ptr<ChallengeInfo>& challenge, int score);
    void scoreEvent(Player& scoringMotorcycle, float carDistance);
    void powerUpStartEvent(PowerUpType pu);
    void powerUpEndEvent(PowerUpType pu);

    void Write(Label& label, const char* routine, int points, bool jitter);
    Routine JitterHelper(Ref<Object> text);
    /// How large a count pops when it changes: as far as the room above it lets it.
    static float PopScale(Object& text);
    void ShowMultiplier(int multiplier);
    void ShowCharge(float progress);
    void EnableBadge(bool enabled);

    Vec3 pointsStartScale_;
    bool fadeOutPUEffect_ = false;
    float fadeOutEffectTimer_ = 0;
};

}  // namespace velo
