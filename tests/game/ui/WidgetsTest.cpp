/*
 * Drives single interface widgets through the game's own frames and input, and checks what a
 * player would see: the black overlays, wrapped and edited texts, counters, floating texts and the
 * rows for rewards and skills. The tests share the fixture's panel, flat layer and inbox, which
 * starts routines and receives the messages that widgets send.
 */
#include "content/ui/FloatingTexts.h"
#include "engine/input/TextEntry.h"
#include "engine/physics/Collider.h"
#include "game/frame/PauseManager.h"
#include "game/ui/Fader.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/SkillGroup.h"
#include "game/ui/Swiper.h"
#include "game/ui/TextMeshWrapper.h"
#include "game/ui/UICountingText2.h"
#include "game/ui/UIEditableText.h"
#include "support/InterfaceFixture.h"

namespace velo {
namespace {

using namespace style;
using Widgets = InterfaceFixture;

Routine SwipeThenBlackOut() {
    co_await Swiper::i()->SwipeToBlack();
    Fader::i()->Show();
}

TEST_F(Widgets, NoFrameShowsBetweenASwipeAndTheFaderWhichRunsThroughAPause) {
    inbox->StartRoutine(SwipeThenBlackOut());
    ASSERT_TRUE(RunUntil([] { return !Swiper::i()->blackImg->Enabled(); }, 0.35f));
    // The routine shows the fader in the same step in which the swipe ends, so at the first moment
    // the swiper's image is found off, the fader must already cover the screen.
    EXPECT_TRUE(Fader::i()->IsVisible());
    EXPECT_NEAR(Swiper::i()->blackImg->Owner().Position().x, 0, 80);

    Time::SetScale(PauseManager::kPausedTimeScale);
    Fader::i()->FadeToBlack(5);
    // The second fade replaces the five-second one and runs on real time: half of its one second
    // leaves the overlay at 0.5, and after 1.1 seconds it is gone.
    Fader::i()->FadeFromBlack(1);
    RunFor(0.5f);
    EXPECT_NEAR(Fader::i()->BlackOverlay(), 0.5f, 0.03f);
    RunFor(0.6f);
    EXPECT_FALSE(Fader::i()->IsVisible());
}

TEST_F(Widgets, WrappingBreaksBeforeSpacesAndEndsOnALongWord) {
    // The space goes to the start of the new line. " wrapping text", 14 characters, stays whole,
    // while " this is a test", 15, is broken before its last word.
    const std::pair<const char*, const char*> cases[] = {
        {"hello world this is a test of wrapping text", "hello world\n this is a\n test of\n wrapping text"},
        {"an incomprehensibilities of it", "an\n incomprehensibilities\n of it"},
        {"incomprehensibilities", "incomprehensibilities"},
    };
    for (const auto& [text, wrapped] : cases) {
        TextMesh& mesh = AddText3D(*flat, "Text", {}, text, BodyText());
        mesh.Owner().Add<TextMeshWrapper>();
        RunFor(0.1f);
        EXPECT_EQ(mesh.Text(), wrapped);
    }
}

TEST_F(Widgets, AnEditSendsItsCutTextUnlessEditingIsSwitchedOff) {
    Object& name = AddText3D(*flat, "Name", {}, "Al", BodyText(0.1f)).Owner();
    name.Add<BoxCollider>();
    auto& editable = name.Add<UIEditableText>();
    editable.target = inbox->Owner();
    editable.messageName = "Typed";
    editable.Show();
    Do("wait 0.4\ntap 0.5 0.5\ntype exandria-Ocampo-Smith\nkey press Return\nwait 0.1");
    // Typing adds to the "Al" already there, and the result is cut to 15 characters. The exchange
    // empties the inbox, so the last check sees only what the second edit sent.
    EXPECT_EQ(std::exchange(inbox->typed, ""), "Alexandria-Ocam");

    Do("tap 0.5 0.5");
    ASSERT_TRUE(TextEntry::Active());
    editable.SetEditable(false);
    Do("wait 0.4\ntap 0.5 0.5");
    EXPECT_FALSE(TextEntry::Active());
    EXPECT_EQ(inbox->typed, "");
}

TEST_F(Widgets, ACounterTalliesUpToTheExactAmountAndDropsAtOnce) {
    Label& label = AddLabel(*panel, "Count", Filling(), {}, NumberText());
    auto& counter = label.Owner().Add<UICountingText2>();
    counter.text = label;
    // The amount is more than a float can hold exactly: a tally that ended on a float would show
    // 123,456,792.
    counter.SetAmount(123'456'789, false);
    RunFor(2.9f);
    EXPECT_THAT(label.Text(), testing::StartsWith("11"));
    RunFor(0.2f);
    EXPECT_EQ(label.Text(), "123,456,789");
    counter.SetAmount(90, false);
    EXPECT_EQ(label.Text(), "90");
    counter.SetAmount(100, false);
    RunFor(0.8f);
    EXPECT_EQ(label.Text(), "100");
}

TEST_F(Widgets, AFloatingTextRestartsFromItsPlaceThenFadesAndGoes) {
    const Ref<FloatingText> text = Instantiate<FloatingText>(CrashTextTemplate());
    text->moveVel = kUp;
    text->Spawn("Femur");
    RunFor(1.5f);
    EXPECT_NEAR(text->textMesh->TextColor().a, 0.5f, 0.03f);
    // The text is opaque at 0.5 seconds, half faded at 1.5 and destroyed by 2.1. Spawning again
    // resets both age and place: at one unit a second its height is 0.5 after half a second, not
    // 2.
    text->Spawn("Skull");
    RunFor(0.5f);
    EXPECT_NEAR(text->Owner().Position().y, 0.5f, 0.03f);
    EXPECT_EQ(text->textMesh->TextColor().a, 1);
    RunFor(1.6f);
    EXPECT_FALSE(text);
}

TEST_F(Widgets, RowsShowARewardAndASkill) {
    Object& row = AddRect(*panel, "Row");
    auto& reward = row.Add<RewardGroup>();
    reward.rewardText = AddLabel(row, "Amount", Filling(), {}, NumberText());
    reward.rewardIcon = AddImage(row, "Icon", Filling(), {});
    reward.SetInfo(StoreItemContainer(CurrencyType::Keys, 1200));
    EXPECT_EQ(reward.rewardText->Text(), "1,200");
    EXPECT_EQ(reward.rewardIcon->Sprite(), RequireSprite("icons/key"));
    reward.SetInfo(StoreItemContainer(std::make_shared<StoreItemInfo>()));
    EXPECT_EQ(reward.rewardText->Text(), "???");
    // An item reads as its name, in its own colours rather than in a currency's tint.
    auto paint = std::make_shared<StoreItemInfo>();
    paint->key = "PatriotPaintBlue";
    paint->displayTitle = "Blue";
    reward.SetInfo(StoreItemContainer(paint));
    EXPECT_EQ(reward.rewardText->Text(), "Blue");
    EXPECT_EQ(reward.rewardIcon->color, Color(1, 1, 1, 1));

    auto& skill = row.Add<SkillGroup>();
    skill.filledStar = RequireSprite("icons/star");
    // There is one image more than the five stars that can be filled. Points below the scale still
    // fill one star, and points that just reach a level count as having it.
    for (int star = 0; star < 6; ++star) skill.items.push_back(AddImage(row, "Star", Filling(), {}));
    for (const auto& [points, filled] :
         {std::pair{-5, 1}, {PlayerChallengeInfoManager::i()->starLevels[2], 3}, {1 << 30, 5}}) {
        skill.SetSkill(points);
        EXPECT_EQ(std::ranges::count(skill.items, skill.filledStar, &CanvasImage::Sprite), filled);
    }
}

}  // namespace
}  // namespace velo
