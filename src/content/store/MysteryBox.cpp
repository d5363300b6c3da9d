#include "content/store/Store.h"
#include "content/style/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/ui/RewardGroup.h"

namespace velo {

using namespace style;

namespace {

// Canvas units from the middle of the screen, which is 720 high: the header ends 180 above it and the prize's name
// 178 below it.
constexpr float kPrizeSize = 120;  ///< A bike's card is 1.8 times as large.
constexpr float kPrizeBottom = -40;
constexpr float kBrokenBoxSize = 170;
constexpr float kBrokenBoxMiddle = -104;

}  // namespace

void AddMysteryBox(Object& panel) {
    Object& root = AddRect(panel, "Mystery Box");
    auto& screen = root.Add<MysteryBoxScreen>();
    AddScrim(root);

    screen.sunburstImage = AddIcon(root, "Sunburst", Around(anchor::kCenter, {0, 20}, {620, 620}), "store/sunburst");

    Object& box = AddRect(root, "Box", Around(anchor::kCenter, {0, 10}, {300, 300}));
    screen.boxRect = box;
    screen.boxImage = AddIcon(box, "Closed", Filling(), "store/box-map");
    // The open box sits low, between the prize's name and the prize, so that even a bike's larger card leaves its
    // lid in sight.
    screen.brokenBoxImage = AddIcon(
        root, "Broken", Around(anchor::kCenter, {0, kBrokenBoxMiddle}, Vec2{kBrokenBoxSize}), "store/box-map-broken");
    screen.worldMapBoxSprite = RequireSprite("store/box-map");
    screen.silverBoxSprite = RequireSprite("store/box-silver");
    screen.goldBoxSprite = RequireSprite("store/box-gold");
    screen.worldMapBrokenSprite = RequireSprite("store/box-map-broken");
    screen.silverBrokenSprite = RequireSprite("store/box-silver-broken");
    screen.goldBrokenSprite = RequireSprite("store/box-gold-broken");

    // The prize stands on the open box and grows upwards from there, a bike's up to just under the header.
    Object& prize = AddRect(root, "Prize", Around(anchor::kCenter, {0, kPrizeBottom}, Vec2{kPrizeSize}));
    RectTransform::Of(prize).SetPivot({0.5f, 0});
    AddImage(prize, "Face", Filling(), "ui/card", kRaised);
    screen.prizeImage = AddIcon(prize, "Icon", Filling({14, 14}), "icons/store");
    screen.rewardItem = prize;

    RewardGroup& row = AddRewardRow(root, "Reward", Around(anchor::kCenter, {0, 90}, {260, 80}));
    screen.rewardGroup = row;
    screen.rewardGroupRect = row.Owner();

    // Under the currency bar, which a narrow screen brings over the middle.
    screen.youGotHeaderImage =
        AddLabel(root, "You Got", Across(1, -100, 80), "YOU GOT", HeadingText(64), kGold).Owner();
    screen.subheaderText = AddLabel(root, "Subheader", Across(0, 126, 56), "", HeadingText(40));

    const Ref<MysteryBoxScreen> shown = screen;
    screen.doneButton = AddButton(root, "Done Button", At(anchor::kBottom, {0, 40}, kButtonSize), "DONE").Owner();
    screen.doneButton->Get<Button>()->clickEvent.Connect([shown] { shown->DonePressed(); });

    screen.showBoxClip = AudioClip::Named("ui/swipe");
    screen.openBoxClip = AudioClip::Named("ui/box-shake");
    screen.cheerClip = AudioClip::Named("ui/reward");
}

}  // namespace velo
