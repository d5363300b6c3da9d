#include "content/store/Store.h"
#include "content/style/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/ui/RewardGroup.h"

namespace velo {

using namespace style;

void AddMysteryBox(Object& panel) {
    Object& root = AddRect(panel, "Mystery Box");
    auto& screen = root.Add<MysteryBoxScreen>();
    AddScrim(root);

    screen.sunburstImage = AddIcon(root, "Sunburst", Around(anchor::kCenter, {0, 20}, {620, 620}), "store/sunburst");

    // The prize rises out of the broken box, under the header and over its name.
    Object& box = AddRect(root, "Box", Around(anchor::kCenter, {0, 10}, {300, 300}));
    screen.boxRect = box;
    screen.boxImage = AddIcon(box, "Closed", Filling(), "store/box-map");
    screen.brokenBoxImage =
        AddIcon(root, "Broken", Around(anchor::kCenter, {0, -50}, {240, 240}), "store/box-map-broken");
    screen.worldMapBoxSprite = RequireSprite("store/box-map");
    screen.silverBoxSprite = RequireSprite("store/box-silver");
    screen.goldBoxSprite = RequireSprite("store/box-gold");
    screen.worldMapBrokenSprite = RequireSprite("store/box-map-broken");
    screen.silverBrokenSprite = RequireSprite("store/box-silver-broken");
    screen.goldBrokenSprite = RequireSprite("store/box-gold-broken");

    Object& prize = AddRect(root, "Prize", Around(anchor::kCenter, {0, 80}, {130, 130}));
    AddImage(prize, "Face", Filling(), "ui/card", kRaised);
    screen.prizeImage = AddIcon(prize, "Icon", Filling({14, 14}), "icons/store");
    screen.rewardItem = prize;

    RewardGroup& row = AddRewardRow(root, "Reward", Around(anchor::kCenter, {0, 90}, {260, 80}));
    screen.rewardGroup = row;
    screen.rewardGroupRect = row.Owner();

    // Under the currency bar, which a narrow screen brings over the middle.
    screen.youGotHeaderImage =
        AddLabel(root, "You Got", Across(1, -125, 80), "YOU GOT", HeadingText(64), kGold).Owner();
    screen.subheaderText = AddLabel(root, "Subheader", Across(0, 134, 56), "", HeadingText(40));

    const Ref<MysteryBoxScreen> shown = screen;
    screen.doneButton = AddButton(root, "Done Button", At(anchor::kBottom, {0, 40}, kButtonSize), "DONE").Owner();
    screen.doneButton->Get<Button>()->clickEvent.Connect([shown] { shown->DonePressed(); });

    screen.showBoxClip = AudioClip::Named("ui/swipe");
    screen.openBoxClip = AudioClip::Named("ui/box-shake");
    screen.cheerClip = AudioClip::Named("ui/reward");
}

}  // namespace velo
