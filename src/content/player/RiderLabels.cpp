#include "content/player/RiderLabels.h"

#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "content/ui/SkillStars.h"
#include "game/frame/PhysicsManager.h"
#include "game/replay/MPRespawnCountdownUI.h"
#include "game/replay/MultiplayerTutorial.h"
#include "game/replay/OpponentDistanceUI.h"
#include "game/replay/PlayerMatchStartUI.h"
#include "game/screens/BottomTextUI.h"
#include "game/ui/FloatingName.h"
#include "game/ui/FloatingText.h"
#include "game/ui/SkillGroup.h"

namespace velo {

void BuildFloatingScore(Object& root) {
    root.SetLayer(PhysicsManager::FloatingText);
    auto& floating = root.Add<FloatingText>();
    floating.textMesh = style::AddText3D(root, "Text", kZero, {}, style::HeadingText(0.5f));
    floating.originalColor = style::kGold;
    floating.fadeStart = 0.6f;
    floating.fadeLength = 0.35f;
}

void BuildNameTag(Object& root) {
    root.SetLayer(PhysicsManager::FloatingText);
    // It is read from behind the rider, who faces the other way.
    root.SetLocalEuler({0, 180, 0});
    auto& tag = root.Add<FloatingName>();
    // Tiny, since both the rider's root and the tag itself scale it up.
    tag.textMesh = style::AddText3D(root, "Text", kZero, {}, style::HeadingText(0.018f, anchor::kBottom));
    tag.textMesh->Owner().SetLocalScale(tag.scaleRange.min);
}

void AddRespawnCountdown(Scene& scene) {
    // Below the tutorial's header and the match's hint, and growing down from there as it fades, so that it never
    // comes over them; both stand under the score and the buttons at the top.
    constexpr float kGap = 12;
    float top = -kGap;
    const Object* tutorial = scene.Find("Tutorial UI");
    if (const Ref<Object> header = tutorial ? tutorial->Child("Header") : nullptr) {
        const RectTransform& band = RectTransform::Of(*header);
        top += band.AnchoredPosition().y - band.Size().y;
    }
    Object& canvas = AddRunCanvas(scene, "Respawn Countdown");
    auto& countdown = canvas.Add<MPRespawnCountdownUI>();
    countdown.text =
        style::AddLabel(canvas, "Text", style::At(anchor::kTop, {0, top}, {400, 100}), {}, style::HeadingText(72));
    countdown.tickClip = AudioClip::Named("ui/tick");
    countdown.rideClip = AudioClip::Named("ui/main-button");
}

void AddOpponentDistance(Scene& scene) {
    using namespace style;
    constexpr Vec2 kSize{260, 52};
    constexpr float kGap = 8;
    // Over the band of the HUD's toast, as high as its text rises while it fades, and beside the speedometer.
    float bottom = kGap;
    std::vector<Ref<RectTransform>> neighbours;
    const Object* hud = scene.Find("HUD");
    if (const Ref<Object> toast = hud ? hud->Child("Toast") : nullptr) {
        RectTransform& band = RectTransform::Of(*toast);
        const BottomTextUI& shown = *toast->Get<BottomTextUI>();
        bottom += band.AnchoredPosition().y + band.Size().y + shown.moveVel.y * (shown.fadeStart + shown.fadeLength);
        neighbours.push_back(band);
    }
    if (const Ref<Object> dial = hud ? hud->Child("Speedometer") : nullptr)
        neighbours.push_back(RectTransform::Of(*dial));

    Object& canvas = AddRunCanvas(scene, "Opponent Distance");
    auto& marker = canvas.Add<OpponentDistanceUI>();
    marker.textMesh = AddLabel(canvas, "Distance", At(anchor::kBottom, {0, bottom}, kSize), {}, NumberText(40), kGold);
    marker.neighbours = std::move(neighbours);
}

void AddOpponentBanner(Scene& scene) {
    using namespace style;
    Object& canvas = AddRunCanvas(scene, "Opponent Banner");
    auto& banner = canvas.Add<PlayerMatchStartUI>();
    Object& plate = AddPanel(canvas, "Plate", At(anchor::kTop, {0, -110}, {460, 176}));
    AddLabel(plate, "Caption", Across(1, -24, 30), "YOUR RIVAL", HeadingText(26), kAccent);
    banner.playerText = AddLabel(plate, "Name", Across(1, -62, 50, 24), {}, HeadingText(44));
    banner.skill = AddSkillStars(AddRow(plate, "Stars", Across(0, 24, 32), 4).Owner(), 30);
}

void AddMatchHint(Scene& scene) {
    using namespace style;
    Object& canvas = AddRunCanvas(scene, "Match Hint");
    auto& hint = canvas.Add<MultiplayerTutorial>();
    Object& plate = AddPlate(canvas, "Plate", At(anchor::kTop, {0, -120}, {720, 64}));
    hint.textTransform = plate;
    AddLabel(plate, "Text", Inset(20, 0, 20, 0), "Score more than your rival before the clock runs out!",
             HeadingText(28));
}

}  // namespace velo
