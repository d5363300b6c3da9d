/*
 * Plays the store and the mystery box in the title scene by scripted taps, then checks the wallet,
 * the unlocked items, the loadout and the pixels drawn. The store tests begin with OpenStore,
 * which fills the wallet and raises the unlock level before the store opens, and mostly move about
 * with Pick. The box tests call Show directly and let time pass by waits, because the reveal and
 * the payment come at set moments after it. Changes to the options are made before the game starts
 * with them.
 */
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/StoreOrbitCamera.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/services/ScreenshotManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreScreen.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using namespace testing;

/// Nothing drawn on the picture's outermost pixels: what it shows ends inside it.
bool FramedWhole(const Image& picture) {
    // One counter walks all four edges together, which relies on a square picture, such as the 192
    // by 192 icons of the bikes.
    for (int at = 0; at < picture.width; ++at) {
        for (const auto& [x, y] : {std::pair{at, 0}, {at, picture.height - 1}, {0, at}, {picture.width - 1, at}}) {
            // Alpha up to 0.05 counts as empty, the same limit that DrawnHeights uses.
            if (picture.At(x, y).a > 0.05f) return false;
        }
    }
    return true;
}

/// The store of the title scene, played by taps.
class StoreScreenTest : public GameFixture {
protected:
    // Level 40 is above the sale levels that the tests below name (7, 11, 12 and 30), so those
    // items are locked only once a test lowers it. A test of shortage passes a smaller wallet.
    void OpenStore(std::string_view wallet = "give 5000:GasCaps\ngive 60:Keys\ngive 100:EngineParts") {
        Start("Title");
        Do("skip-onboarding\nuntil targets has Store 20");
        Do(wallet);
        Do("unlock-level 40\ntap object Store\nuntil text MOTORCYCLES 5\nwait 1.6");
    }

    /// Opens the category by its tab and taps the slot.
    void Pick(std::string_view tab, int slot) {
        // Slots are objects named by a bare number, and the same numbers serve several categories,
        // so the slot is tapped only after the tab's page has had time to come up.
        Do(fmt::format("tap text \"{}\"\nwait 0.6\ntap object \"{}\"\nwait 0.3", tab, slot));
    }

    static bool Owns(std::string_view key) { return PlayerDataManager::i()->ItemIsUnlocked(key); }
    // The text form is the bike, a colon, then its paint, wheels and engine, so one comparison
    // covers the whole loadout.
    static std::string Bike() { return CharacterManager::i()->GetSelectedMotorcycle(false).ToString(); }
    static std::string Rider() { return CharacterManager::i()->GetSelectedCharacter(false).ToString(); }
};

TEST_F(StoreScreenTest, EveryCategoryBuysAndThePurchaseIsOnDiskAtOnce) {
    OpenStore();
    // The order matters: paint, wheels and engine belong to the bike just bought, and the outfit
    // to the rider just bought. With BIKES later, the parts would be those of the first bike, not
    // the Zipper's.
    const std::pair<const char*, int> picks[] = {
        {"BIKES", 1}, {"PAINT", 1}, {"WHEELS", 1}, {"ENGINES", 1}, {"RIDERS", 4}, {"OUTFITS", 1},
    };
    std::vector<std::string> bought;
    for (const auto& [tab, slot] : picks) {
        Pick(tab, slot);
        const StoreItem item = StoreScreen::i()->CurrentItem();
        ASSERT_TRUE(item);
        // Without this, an item owned from the start would pass the check after BUY although
        // nothing was bought.
        EXPECT_FALSE(Owns(item->key)) << item->key;
        Do("tap text BUY\nwait 0.5");
        EXPECT_TRUE(Owns(item->key)) << item->key;
        bought.push_back(item->key);
    }
    const std::string bike = Bike(), rider = Rider();
    EXPECT_EQ(bike, "Zipper:ZipperPaintCream,ZipperWheelsSpoked,ZipperEngineTuned");
    // Only the rider and the outfit are compared; whatever follows them in the text is left open.
    EXPECT_THAT(rider, StartsWith("NanaNitro:NanaNitroAerobics"));

    // Only what has reached the disk outlives a killed process: a copy of the folder now is what a kill leaves.
    TemporaryFolder killed;
    std::filesystem::copy(data.Location(), killed.Location(), std::filesystem::copy_options::recursive);
    // The next Start runs on the copy, so it sees only what was written before this moment, not
    // what the first game may save while closing.
    options.game.dataDir = killed.Location();
    Start("Title");
    Do("until targets has Store 20");
    for (const std::string& key : bought) EXPECT_TRUE(Owns(key)) << key;
    // Six purchases make five prices in gas caps and one in engine parts, so each item costs a
    // single currency. That leaves 2425 gas caps and 85 engine parts.
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), 5000 - 500 - 150 - 275 - 1200 - 450);
    EXPECT_EQ(CurrencyManager::i()->EngineParts(), 100 - 15);
    // The loadout too, although the store was never left.
    EXPECT_EQ(Bike(), bike);
    EXPECT_EQ(Rider(), rider);
    driver.reset();  // Before its folder goes.
}

TEST_F(StoreScreenTest, WhatIsOnlyTriedOnGoesBackWhenTheStoreCloses) {
    OpenStore();
    Pick("PAINT", 2);
    // The store's selection follows the item on show, while the loadout of the character manager
    // keeps the red paint, since the midnight one was not bought.
    EXPECT_EQ(StoreScreen::i()->Selected(StoreItemType::PaintJob), "PatriotPaintMidnight");
    EXPECT_EQ(Bike(), "Patriot:PatriotPaintRed,PatriotWheelsStock,PatriotEngineStock");
    Do("tap object \"Back Button\"\nuntil targets has Store 5");
    EXPECT_EQ(Bike(), "Patriot:PatriotPaintRed,PatriotWheelsStock,PatriotEngineStock");
    // The selection has to fall back too, or the store would open next time on a paint that the
    // player lacks.
    EXPECT_EQ(StoreScreen::i()->Selected(StoreItemType::PaintJob), "PatriotPaintRed");

    // An owned part is chosen as soon as it is shown.
    Do("give PatriotPaintBlue\ntap object Store\nuntil text MOTORCYCLES 5\nwait 1.6");
    // The blue paint was given just before, so showing its slot changes the loadout without a tap
    // on BUY.
    Pick("PAINT", 1);
    EXPECT_EQ(Bike(), "Patriot:PatriotPaintBlue,PatriotWheelsStock,PatriotEngineStock");
}

TEST_F(StoreScreenTest, BeingShortOpensTheDialogOfThatCurrency) {
    // Ten gas caps and nothing else given make every purchase below too dear, whichever currency
    // it asks for.
    OpenStore("give 10:GasCaps");
    struct Case {
        const char* tab;
        int slot;
        std::vector<std::string> texts;
        // The text of the button that has to close the dialog.
        const char* closer;
    };
    const Case cases[] = {
        {"BIKES", 1, {"NOT ENOUGH GAS CAPS", "Gas Caps for this Bike!", "BUY GAS CAPS", "OKAY"}, "OKAY"},
        {"PAINT", 3, {"NOT ENOUGH KEYS", "Keys for this Paint Job!", "BUY KEYS"}, "OKAY"},
        {"ENGINES", 1, {"NOT ENOUGH ENGINE PARTS", "Engine Parts for this Engine!"}, "OKAY"},
        // The bundles are not for sale yet: the way to them closes the dialog.
        {"RIDERS", 4, {"NOT ENOUGH GAS CAPS", "for this Rider!"}, "BUY GAS CAPS"},
    };
    for (const Case& test : cases) {
        Pick(test.tab, test.slot);
        Do("tap text BUY\nwait 0.6");
        for (const std::string& text : test.texts) Do(fmt::format("expect texts has \"{}\"", text));
        // Engine parts have no button that leads to buying them, unlike the other two currencies.
        if (std::string_view(test.tab) == "ENGINES") Do("expect texts lacks \"BUY ENGINE PARTS\"");
        Do(fmt::format("tap text \"{}\"\nwait 0.6\nexpect texts lacks \"NOT ENOUGH\"", test.closer));
        EXPECT_FALSE(Owns(StoreScreen::i()->CurrentItem()->key));
    }
    // The ten are still there after four refusals: an attempt that fails takes nothing.
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), 10);
}

TEST_F(StoreScreenTest, ALockedItemSaysHowManyChallengesAreLeft) {
    OpenStore();
    // The Dustdevil is for sale from level 7.
    for (const auto& [level, text] : {std::pair{6, "COMPLETE 1 MORE CHALLENGE"}, {4, "COMPLETE 3 MORE CHALLENGES"}}) {
        // The text counts from the current level to the sale level: 7 - 6 leaves 1, in the
        // singular, and 7 - 4 leaves 3, in the plural.
        Do(fmt::format("unlock-level {}", level));
        // Leaves the BIKES page first, so that the second round shows the Dustdevil anew under the
        // changed level instead of tapping a slot that is already on show.
        Pick("RIDERS", 0);
        Pick("BIKES", 2);
        Do(fmt::format("expect texts has \"{}\"", text));
        // The wallet is full here, so what stops the purchase is the lock. A tap on BUY must
        // neither unlock the item nor open the dialog about money.
        Do("tap text BUY\nwait 0.5\nexpect texts lacks \"NOT ENOUGH\"");
        EXPECT_FALSE(Owns("Dustdevil"));
    }
}

/// The pixels that each text of the store's price panel covers, and the panel's own.
std::vector<std::pair<std::string, Rect>> PurchaseTexts(Rect& panelArea) {
    // The panel's own rectangle comes back through panelArea, which is written only when a graphic
    // sits on the panel object itself; otherwise the caller's value stays.
    const Ref<Object> panel = StoreScreen::i()->Owner().FindInTree("Purchase");
    std::vector<std::pair<std::string, Rect>> texts;
    for (const auto& [graphic, state] : CanvasSystem::Current().Graphics()) {
        if (&graphic->Owner() == panel.Get()) panelArea = state.Covered(graphic->Frame().LocalRect());
        auto* label = dynamic_cast<Label*>(graphic);
        // Pictures, empty labels and labels elsewhere on the canvas are passed over, so an unused
        // label cannot count as an overlap.
        if (!label || label->Text().empty() || !label->Owner().IsUnder(*panel)) continue;
        // This is the extent of the laid-out text and not the label's frame: frames may cross as
        // long as the words in them do not.
        texts.emplace_back(label->Text(), state.Covered(label->Layout().extent));
    }
    return texts;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only touch do not overlap: 0 to 10 and 10 to
    // 20 stand apart.
    return a.Min().x < b.Max().x && b.Min().x < a.Max().x && a.Min().y < b.Max().y && b.Min().y < a.Max().y;
}

TEST_F(StoreScreenTest, ALockedItemsTextsStandApartAndInsideThePanelAtEveryShape) {
    OpenStore();
    struct Case {
        // The count in the lock text is the item's sale level less this one, as 30 - 5 gives 25
        // for Nova.
        int level;
        const char* tab;
        int slot;
        const char* lock;
    };
    // The Boss is for sale from level 12, Nova from 30, and the Hellcat's tiger outfit from 11.
    const Case cases[] = {
        {0, "RIDERS", 5, "COMPLETE 12 MORE CHALLENGES"},  {11, "RIDERS", 5, "COMPLETE 1 MORE CHALLENGE"},
        {0, "RIDERS", 7, "COMPLETE 30 MORE CHALLENGES"},  {5, "RIDERS", 7, "COMPLETE 25 MORE CHALLENGES"},
        {0, "OUTFITS", 2, "COMPLETE 11 MORE CHALLENGES"}, {4, "OUTFITS", 2, "COMPLETE 7 MORE CHALLENGES"},
    };
    Pick("RIDERS", 1);  // The Hellcat, whose outfits the last two are.
    // From narrow to wide: 4:3, 16:9 and 7:3, all at the same height.
    for (const char* size : {"960x720", "1280x720", "1680x720"}) {
        Do(fmt::format("resize {}\nwait 0.2", size));
        for (const Case& test : cases) {
            Do(fmt::format("unlock-level {}", test.level));
            // The OUTFITS page lists the outfits of the rider on show. The cases before leave Nova
            // there, so the Hellcat has to be picked again or slot 2 would be another rider's.
            if (std::string_view(test.tab) == "OUTFITS") Pick("RIDERS", 1);
            // The slot may be off a narrow screen.
            Do(fmt::format("tap text {}\nwait 0.6", test.tab));
            // Called directly because a tap needs the slot to be on the screen, which the narrow
            // shapes do not promise.
            StoreScreen::i()->ViewItem(test.slot);
            Do("wait 0.3");
            Do(fmt::format("expect texts has \"{}\"", test.lock));
            Rect panel;
            const auto texts = PurchaseTexts(panel);
            // Guards the loops below, which would pass without checking anything if no text were
            // found.
            ASSERT_GE(texts.size(), 3u) << size << " " << test.lock;
            for (size_t a = 0; a < texts.size(); ++a) {
                const Rect& area = texts[a].second;
                // The far corner is drawn in by one pixel, so a text that ends exactly on the
                // panel's edge still counts as inside.
                EXPECT_TRUE(panel.Contains(area.Min()) && panel.Contains(area.Max() - Vec2{1}))
                    << size << ": " << texts[a].first << " leaves the panel";
                // Starting after a compares each pair once and no text with itself.
                for (size_t b = a + 1; b < texts.size(); ++b) {
                    EXPECT_FALSE(Overlap(area, texts[b].second))
                        << size << ": " << texts[a].first << " runs into " << texts[b].first;
                }
            }
        }
    }
    Pick("RIDERS", 0);
}

TEST_F(StoreScreenTest, TheArrowsWrapOverTheSixPagesAndStaleSlotsAreIgnored) {
    OpenStore();
    // Only the current category's button has the accent face, whichever way it was reached.
    const auto marked = [] {
        std::vector<std::string> names;
        for (const Ref<CanvasImage>& face : StoreScreen::i()->categoryButtons) {
            // The accent face is known by its sprite. Collecting all the names, not just looking
            // for one, also shows a button that kept the accent by mistake.
            if (face->Sprite() == RequireSprite("ui/button-accent")) names.push_back(face->Owner().Name());
        }
        return names;
    };
    EXPECT_THAT(marked(), ElementsAre("BIKES"));
    // BIKES is the first page and WHEELS the last, so one step back from the start and one step
    // forward again cross the seam in both directions.
    Do("tap object Previous\nwait 0.3\nexpect texts has WHEELS");
    EXPECT_EQ(StoreScreen::i()->CurrentCategory(), StoreCategoryType::Wheels);
    EXPECT_THAT(marked(), ElementsAre("WHEELS"));
    Do("tap object Next\nwait 0.3");
    EXPECT_EQ(StoreScreen::i()->CurrentCategory(), StoreCategoryType::Bikes);
    EXPECT_THAT(marked(), ElementsAre("BIKES"));
    Do("tap text PAINT\nwait 0.3");
    EXPECT_THAT(marked(), ElementsAre("PAINT"));
    Do("tap object Previous\nwait 0.3");

    // A slot that the rebuilt list no longer has shows nothing.
    const StoreItem shown = StoreScreen::i()->CurrentItem();
    // Slot 40 lies beyond the end of the list and -1 before its beginning. Both calls must return
    // without changing the item on show.
    StoreScreen::i()->ViewItem(40);
    StoreScreen::i()->ViewItem(-1);
    EXPECT_EQ(StoreScreen::i()->CurrentItem(), shown);
}

TEST_F(StoreScreenTest, TheCameraTurnsWithADragOverTheDisplayAndSpringsBack) {
    OpenStore();
    auto& orbit = static_cast<StoreOrbitCamera&>(*GameCamera::i()->CameraViewForType(CameraViewType::StoreOrbit));
    // The resting pose, from which the drag and the return below are measured.
    const Quat rest = Euler(350, 60, 0);
    EXPECT_LT(Angle(orbit.OrbitRotation(), rest), 0.5f);
    // Beside the tabs at the left, or low on the screen over the strip, a press starts no drag.
    for (const char* start : {"0.19 0.6", "0.5 0.3"}) {
        // Each place is pressed and lifted again before the next, so that a finger still down
        // cannot affect the following press.
        Do(fmt::format("touch 1 {}\nwait 0.1", start));
        EXPECT_FALSE(orbit.Dragging()) << start;
        Do("lift 1\nwait 0.1");
    }
    // The press at 0.3 lands on the display and starts the drag; the second touch moves the same
    // finger on to 0.8 of the width.
    Do("touch 1 0.3 0.6\nwait 0.05\ntouch 1 0.8 0.6");
    Do("wait 0.05");
    EXPECT_TRUE(orbit.Dragging());
    // Half the width turns it 200 degrees.
    EXPECT_LT(Angle(orbit.OrbitRotation(), Euler(350, 260, 0)), 1);
    // Measured at the moment of release instead of assumed, because the drag itself is only
    // checked to within a degree.
    const float turned = Angle(orbit.OrbitRotation(), rest);
    Do("lift 1\nwait 1");
    EXPECT_FALSE(orbit.Dragging());
    EXPECT_NEAR(Angle(orbit.OrbitRotation(), rest), turned - 10, 1);  // Ten degrees a second on the way back.

    // The framing of the parts keeps the distance of the page before.
    orbit.SetCategory("Helmets");
    orbit.SetCategory("Bikes");
    EXPECT_EQ(orbit.targetMotorcycleDist, 4);
    orbit.SetCategory("Characters");
    orbit.SetCategory("Wheels");
    // By that rule WHEELS still has the 6 of the characters' page, not the 4 of the bikes'.
    EXPECT_EQ(orbit.targetMotorcycleDist, 6);
}

TEST_F(StoreScreenTest, EveryPageFramesTheRidersWholeHeadAtEveryShape) {
    OpenStore();
    for (const char* size : {"960x720", "1280x720", "1680x720"}) {
        Do(fmt::format("resize {}", size));
        for (const char* tab : {"BIKES", "RIDERS", "OUTFITS", "PAINT", "ENGINES", "WHEELS"}) {
            // The long wait lets the camera settle on the new page before its framing is measured.
            Do(fmt::format("tap text {}\nwait 1.5", tab));
            const Camera& camera = *GameCamera::i()->MainCamera();
            const Object& helmet = *GameCamera::i()->FollowPlayer()->character->HelmetTransform();
            // The top of the helmet, and the ground under the bike.
            const Vec3 top = camera.WorldToScreenPoint(helmet.Position() + Vec3{0, 0.25f, 0});
            const Vec2 screen = Screen::Size();
            // Screen heights grow upwards, so the top of the helmet must stay below 97 percent of
            // the height: about 698 of 720 pixels.
            EXPECT_LT(top.y, screen.y * 0.97f) << size << " " << tab;
            EXPECT_GT(top.x, 0) << size << " " << tab;
            EXPECT_LT(top.x, screen.x) << size << " " << tab;
        }
    }
}

TEST_F(StoreScreenTest, WithGraphicsTheIconsArePhotographsOfTheItems) {
    // Set before OpenStore, because the game is started in there with these options.
    options.screenshots = true;
    OpenStore();
    const StoreIcons& icons = *StoreManager::i()->storeIcons;
    const SpritePtr drawn = RequireSprite("store/bike");
    Do("wait 0.5");
    for (const char* bike : {"Patriot", "Zipper", "Longhorn"}) {
        const SpritePtr icon = icons.GetSpriteNamed(bike);
        ASSERT_TRUE(icon);
        // The drawn picture stands for any bike, so getting it back would mean that no photograph
        // was taken of this one.
        EXPECT_NE(icon, drawn) << bike;
        EXPECT_EQ(icon->Picture()->Size(), Vec2(192)) << bike;
        EXPECT_TRUE(FramedWhole(icon->Picture()->Pixels())) << bike;
    }
    EXPECT_EQ(icons.GetSpriteNamed("HogPaintCherry"), RequireSprite("store/paint"));  // Not shown yet.
}

TEST_F(StoreScreenTest, APhotoMakesItsPlaceOnceAndIsSharedWithoutComplaint) {
    OpenStore();
    Do("tap object \"Photo Mode\"\nwait 1");
    // The second photo finds the place made by the first, which is where a complaint in the log
    // would come from.
    for (int photo = 0; photo < 2; ++photo) {
        Do("tap object \"Take Photo\"\nwait 1\nuntil opened has Velostrand.png 1");
    }
    for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr("screenshot tex"))) << line;
    // Asking again for the same name must hand back the existing texture; the two are compared by
    // address, not by content.
    EXPECT_EQ(&ScreenshotManager::i()->CreateTexture("Store"), ScreenshotManager::i()->GetScreenshotTexture("Store"));
}

class MysteryBoxTest : public GameFixture {
protected:
    // The store stays closed: the tests show the box straight over the title scene, with an empty
    // wallet.
    void SetUp() override {
        Start("Title");
        Do("skip-onboarding\nuntil targets has Store 20");
    }
    static MysteryBoxScreen& Box() { return *MysteryBoxScreen::i(); }
};

TEST_F(MysteryBoxTest, ThePrizeIsRevealedAtFourSecondsAndPaidOnceAtFiveSevenTenths) {
    Box().Show(StoreItemContainer(CurrencyType::GasCaps, 150), MysteryBoxType::Silver);
    // The waits add up to 3.9, 4.1 and 5.8 seconds: one check on each side of the reveal, and one
    // just after the payment.
    Do("wait 3.9\nexpect texts lacks \"YOU GOT\"");
    Do("wait 0.2\nexpect texts has \"YOU GOT\"\nexpect texts has 150");
    // The prize is already on show here but not yet paid.
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), 0);
    Do("wait 1.7\nexpect targets has \"Done Button\"");
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), 150);
    Do("tap object \"Done Button\"\nwait 0.5\nexpect texts lacks \"YOU GOT\"");
    EXPECT_FALSE(Box().IsVisible());
    // Closing the box must not pay a second time what was paid while it was open.
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), 150);
}

TEST_F(MysteryBoxTest, AnItemPrizeIsNamedAndUnlocked) {
    Box().Show(StoreItemContainer(StoreInfoManager::i()->ItemForName("HellcatPunk")), MysteryBoxType::Gold);
    Do("wait 6\nexpect texts has \"A New Outfit for Hellcat!\"");
    EXPECT_TRUE(PlayerDataManager::i()->ItemIsUnlocked("HellcatPunk"));
}

/// The colour at a place of a box's picture, given from its top-left as a fraction of its size.
Color PictureColor(const CanvasImage& image, float x, float y) {
    const Image& pixels = image.Sprite()->Picture()->Pixels();
    // The rows of the picture count from the bottom, so the height is turned over: 0.6 from the
    // top of a picture 100 high reads row 40. The x must stay below 1 and the y above 0, or the
    // index falls just outside the picture.
    return pixels.At(static_cast<int>(x * pixels.width), static_cast<int>((1 - y) * pixels.height));
}

TEST_F(MysteryBoxTest, EachBoxOpensWithTheRibbonItWasClosedWith) {
    for (const MysteryBoxType type : {MysteryBoxType::WorldMap, MysteryBoxType::Silver, MysteryBoxType::Gold}) {
        Box().Show(StoreItemContainer(CurrencyType::GasCaps, 10), type);
        // The ribbon is looked up at 0.6 of the closed picture but 0.7 of the open one, so a
        // change to either drawing may call for a new place here.
        const Color closed = PictureColor(*Box().boxImage, 0.5f, 0.6f);
        // Just past the reveal, when the open box has taken the place of the closed one.
        Do("wait 4.2");
        ASSERT_TRUE(Box().brokenBoxImage->Owner().ActiveInHierarchy());
        const Color opened = PictureColor(*Box().brokenBoxImage, 0.5f, 0.7f);
        // Each colour channel is compared by itself, so that a difference in one cannot be evened
        // out by another.
        for (const auto& [a, b] : {std::pair{closed.r, opened.r}, {closed.g, opened.g}, {closed.b, opened.b}})
            EXPECT_NEAR(a, b, 0.02f) << static_cast<int>(type);
        // This makes 6.2 seconds in all, past the payment, so the Done Button is there to tap and
        // the next box starts from a closed screen.
        Do("wait 2\ntap object \"Done Button\"\nwait 0.5");
    }
}

class PrizePictureTest : public MysteryBoxTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which starts the game with the options as they are
        // then.
        options.screenshots = true;
        MysteryBoxTest::SetUp();
    }
};

TEST_F(PrizePictureTest, TheBoxShowsAWholePictureOfTheWonItemItself) {
    struct Case {
        const char* key;
        const char* drawn;  ///< The picture of its whole kind.
    };
    const Case cases[] = {{"NanaNitro", "store/rider"},         {"HellcatPunk", "store/outfit"},
                          {"HelmetFullFace", "store/helmet"},   {"Zipper", "store/bike"},
                          {"PatriotPaintBlue", "store/paint"},  {"PatriotPaintMidnight", "store/paint"},
                          {"PatriotWheelsDisc", "store/wheel"}, {"PatriotEngineTuned", "store/engine"},
                          {"PatriotEngineRace", "store/engine"}};
    std::vector<Image> pictures;
    for (const Case& prize : cases) {
        Box().Show(StoreItemContainer(StoreInfoManager::i()->ItemForName(prize.key)), MysteryBoxType::Silver);
        Do("wait 4.2");
        const SpritePtr shown = Box().prizeImage->Sprite();
        ASSERT_TRUE(shown);
        EXPECT_NE(shown, RequireSprite(prize.drawn)) << prize.key;
        // The box and the store must show the very same sprite for an item, not two photographs of
        // it.
        EXPECT_EQ(shown, StoreManager::i()->storeIcons->GetSpriteNamed(prize.key)) << prize.key;
        const Image& picture = shown->Picture()->Pixels();
        EXPECT_TRUE(FramedWhole(picture)) << prize.key;
        // Comparing with all the earlier pictures catches one photograph serving two items, for
        // instance the two paints or the two engines of the Patriot.
        for (const Image& earlier : pictures) EXPECT_NE(earlier.bytes, picture.bytes) << prize.key;
        pictures.push_back(picture);
        Do("wait 2\ntap object \"Done Button\"\nwait 0.5");
    }
}

/// From the bottom to the top of a rectangle on the screen, in the canvas's world units.
std::pair<float, float> Heights(Object& object) {
    // Corners 0 and 1 are the lower and upper end of one side, which is enough for a rectangle
    // that stands upright.
    const std::array<Vec3, 4> corners = RectTransform::Of(object).WorldCorners();
    return {corners[0].y, corners[1].y};
}

/// From the bottom to the top of what a box's picture draws, in the same units.
std::pair<float, float> DrawnHeights(const CanvasImage& image) {
    const auto [bottom, top] = Heights(image.Owner());
    const Image& pixels = image.Sprite()->Picture()->Pixels();
    // Both start outside the picture, so the first drawn pixel replaces them. A picture with
    // nothing drawn would give its top first and its bottom second.
    int low = pixels.height, high = -1;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (pixels.At(x, y).a <= 0.05f) continue;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    const float unit = (top - bottom) / static_cast<float>(pixels.height);
    // One is added to reach the upper edge of the last drawn row. With 100 rows over 2 units and
    // rows 10 to 89 drawn, the result is 0.2 to 1.8 above the bottom.
    return {bottom + static_cast<float>(low) * unit, bottom + static_cast<float>(high + 1) * unit};
}

TEST_F(MysteryBoxTest, TheWonItemsCardStandsBetweenTheHeaderAndTheOpenBoxOnEveryScreen) {
    const char* const prizes[] = {"NanaNitro",        "HellcatPunk",       "HelmetFullFace",    "Zipper",
                                  "PatriotPaintBlue", "PatriotWheelsDisc", "PatriotEngineTuned"};
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        Do(fmt::format("resize {}\nwait 0.2", size));
        for (const char* key : prizes) {
            const StoreItem item = StoreInfoManager::i()->ItemForName(key);
            ASSERT_TRUE(item) << key;
            Box().Show(StoreItemContainer(item), MysteryBoxType::Silver);
            // At 4.7 seconds the card is out and the payment still to come; the 1.2 seconds at the
            // end of the loop carry the box past it.
            Do("wait 4.7");
            const auto [cardBottom, cardTop] = Heights(*Box().rewardItem);
            const auto [headerBottom, headerTop] = Heights(*Box().youGotHeaderImage);
            // The open box is measured by its drawn pixels, because the empty margin of its
            // picture may reach behind the card.
            const auto [boxBottom, boxTop] = DrawnHeights(*Box().brokenBoxImage);
            const auto [nameBottom, nameTop] = Heights(Box().subheaderText->Owner());
            // From top to bottom the order is header, card, box and name, and neighbours may touch
            // but not cross.
            EXPECT_LE(cardTop, headerBottom) << key << " at " << size;
            EXPECT_GE(cardBottom, boxTop) << key << " at " << size;
            EXPECT_GE(boxBottom, nameTop) << key << " at " << size;
            Do("wait 1.2\ntap object \"Done Button\"\nwait 0.5");
        }
    }
}

TEST_F(MysteryBoxTest, ClosingTheGameBeforeTheBoxOpensStillPaysAndSaves) {
    Box().Show(StoreItemContainer(CurrencyType::Keys, 3), MysteryBoxType::WorldMap);
    Do("wait 1");
    // A second box that comes before the first has paid pays the first.
    Box().Show(StoreItemContainer(CurrencyType::EngineParts, 7), MysteryBoxType::Regular);
    // Paid at once, one second after its own Show, without waiting for its reveal.
    EXPECT_EQ(CurrencyManager::i()->Keys(), 3);
    Do("wait 2");
    // Only two seconds into the second box, the new Start ends the running game. The seven engine
    // parts must be paid and saved on the way out, or the new game would not find them.
    Start("Title");
    Do("until targets has Store 20");
    EXPECT_EQ(CurrencyManager::i()->Keys(), 3);
    EXPECT_EQ(CurrencyManager::i()->EngineParts(), 7);
}

}  // namespace
}  // namespace velo
