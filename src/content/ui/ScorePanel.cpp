#include "content/ui/ScorePanel.h"

#include "content/style/Widgets.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/Pulse.h"

namespace velo {
namespace {

using namespace style;

/// The boost bonus charges clockwise round the rim, and is won as the charge meets the notch.
void AddBadge(ScoreUI& panel) {
    Object& badge = AddRect(panel.Owner(), "Badge", Around(anchor::kTopLeft, {362, -46}, {92, 92}));
    panel.multiplierGroup = badge.Add<CanvasGroup>();
    panel.powerUp2XPulse = badge.Add<Pulse>();
    panel.powerUp2XPulse->maxScale = 1.14f;
    panel.powerUpImage = AddImage(badge, "Face", Filling(), "hud/badge-empty");
    panel.powerUpBoostOverlay = AddImage(badge, "Charge", Filling(), "hud/badge-charge");
    panel.powerUpBoostOverlay->SetFill(CanvasImage::Fill::Clockwise);
    panel.powerUpText = AddLabel(badge, "Multiplier", Inset(14, 2, 16, 0), "2x", HeadingText(38));

    panel.powerUpTextColor = kGold;
    panel.powerUp2XSprite = RequireSprite("hud/badge-2x");
    panel.powerUp3XSprite = RequireSprite("hud/badge-3x");
    panel.powerUp4XSprite = RequireSprite("hud/badge-4x");
    panel.powerUpSpriteBoostUnfilled = panel.powerUpImage->Sprite();
    panel.powerUpSpriteBoostFilled = panel.powerUpBoostOverlay->Sprite();
}

void AddOpponent(ScoreUI& panel) {
    Object& plate = AddPlate(panel.Owner(), "Opponent", At(anchor::kTopLeft, {0, -98}, {250, 68}));
    panel.opponentRectTransform = RectTransform::Of(plate);
    // About its bottom edge, over the caption, which its pop grows away from: 40 high, 4 under the top.
    const Place points{{0, 1}, {1, 1}, anchor::kBottom, {0, -44}, {-48, 40}};
    panel.opponentScoreText = AddLabel(plate, "Points", points, "0", NumberText(36), Rgb(0xFF8A7A));
    panel.opponentFooterText =
        AddLabel(plate, "Caption", Across(0, 6, 20, 20), "OPPONENT SCORE", HeadingText(17), kMuted);
}

}  // namespace

ScoreUI& AddScorePanel(Object& canvas) {
    Object& root = AddRect(canvas, "Score", At(anchor::kTopLeft, {18, -16}, {410, 170}));
    auto& panel = root.Add<ScoreUI>();
    Object& plate = AddImage(root, "Plate", At(anchor::kTopLeft, {}, {310, 92}), "hud/score-plate").Owner();
    // About its bottom edge, over the caption, which its pop grows away from: 60 high, its middle 12 over the plate's.
    const Place points{anchor::kCenter, anchor::kCenter, anchor::kBottom, {8, -18}, {236, 60}};
    panel.pointsText = AddLabel(plate, "Points", points, "0", NumberText(56));
    panel.footerText = AddLabel(plate, "Caption", Across(0, 8, 24, 34), "SCORE", HeadingText(20), kMuted);
    AddOpponent(panel);
    AddBadge(panel);
    return panel;
}

}  // namespace velo
