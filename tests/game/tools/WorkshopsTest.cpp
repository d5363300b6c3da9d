/*
 * Starts workshop and test scenes by name, finds the component that runs each one, and drives it
 * by direct calls or by scripted taps and keys. Results are compared with the store's own lists,
 * the player's save, the engine's clock or files on disk. Most expected values are worked out from
 * the loaded data, so the tests follow the store's order of items. A scene has to be started
 * before Find is called, as Find looks only in the current world.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/ScrollView.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/ZipArchiveExtensions.h"
#include "game/rider/CharacterManager.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/NewItemsAvailableScene.h"
#include "game/store/NewItemsAvailableScreen.h"
#include "game/store/StoreInventory.h"
#include "game/store/StoreManager.h"
#include "game/tools/PlayerWorkshop.h"
#include "game/tools/SkyloomWorkshop.h"
#include "game/tools/TestWorkshops.h"
#include "game/tools/UIWorkshop.h"
#include "game/world/Hazard.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

// The result is dereferenced without a check, so the scene that is running must hold a T.
template <class T>
T& Find() {
    return *World::Current().FindFirst<T>();
}

using PlayerWorkshopTest = GameFixture;

TEST_F(PlayerWorkshopTest, CyclingOutfitsShowsOnlyThatRidersAndSavesEachStep) {
    Start("Player Workshop");
    PlayerWorkshop& bench = Find<PlayerWorkshop>();
    const StoreManager& store = *StoreManager::i();
    // The bench keeps its selection as a position in a list, one for each item type. The rider's
    // position is looked up in the list of characters to get the item whose outfits are wanted.
    const int rider = bench.SelectedCatNum()[static_cast<int>(StoreItemType::Character)];
    const StoreItem riderItem = store.InventoryForParent(StoreItemType::Character, nullptr).at(rider);
    const StoreItemList outfits = store.InventoryForParent(StoreItemType::Outfit, riderItem);
    ASSERT_GT(outfits.size(), 1u);
    // The bench is expected to begin at outfit 0, and the last step wraps round to it. With three
    // outfits the expected positions are 1, 2 and 0.
    for (size_t step = 1; step <= outfits.size(); ++step) {
        bench.NextItem(StoreItemType::Outfit);
        const std::string expected = outfits[step % outfits.size()]->key;
        EXPECT_EQ(CharacterManager::i()->GetSelectedItem(StoreItemType::Outfit), expected);
        EXPECT_EQ(store.ParentForItem(StoreInfoManager::i()->ItemForName(expected))->key, riderItem->key);
    }
    // Written to the file, not only held.
    Start("Player Workshop");
    // The full round ended on outfit 0, so that is the key the restarted scene must read back.
    EXPECT_EQ(CharacterManager::i()->GetSelectedItem(StoreItemType::Outfit), outfits[0]->key);
}

TEST_F(PlayerWorkshopTest, TheViewsGoRoundAndTheFourthIsTheRidersOwnEyes) {
    Start("Player Workshop");
    PlayerWorkshop& bench = Find<PlayerWorkshop>();
    const int views = static_cast<int>(bench.cameraViews.size());
    for (int k = 1; k <= views; ++k) {
        bench.ChangeView();
        // The view number goes up by one and wraps to 0 after the last. With four views the loop
        // sees 1, 2, 3 and 0, so it also passes the first-person view, the one with the wider
        // field of 50.
        EXPECT_EQ(bench.CurrentView(), k % views);
        EXPECT_EQ(bench.mainCamera->fieldOfView, k % views == PlayerWorkshop::kFirstPersonView ? 50 : 40);
    }
}

class ShowcaseTest : public GameFixture {
protected:
    void SetUp() override { Start("UI Workshop"); }
    // Takes keys in the store's order and returns fewer than asked if the type has fewer items. A
    // caller that needs an exact number must check the size.
    static std::vector<std::string> Keys(StoreItemType type, size_t count) {
        std::vector<std::string> keys;
        for (const StoreItem& item : StoreInfoManager::i()->GetAllOfType(type))
            if (keys.size() < count) keys.push_back(item->key);
        return keys;
    }
};

TEST_F(ShowcaseTest, ShowsTheFirstFiveGivenAndCountsThemAll) {
    NewItemsAvailableScene& stage = Find<NewItemsAvailableScene>();
    const std::vector<std::string> seven = Keys(StoreItemType::PaintJob, 7);
    ASSERT_EQ(seven.size(), 7u);
    stage.Show(seven);
    ASSERT_EQ(stage.ItemDisplays().size(), 5u);
    // The five displays keep the order of the keys given, and the sixth and seventh keys get no
    // display.
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(stage.ItemDisplays()[k]->itemInfo->key, seven[k]);
    EXPECT_TRUE(Find<NewItemsAvailableScreen>().leftButton->Owner().ActiveSelf());

    // A second Show replaces the first set. With a single item there is nowhere to step, so the
    // left button is switched off.
    stage.Show({"HelmetFullFace"});
    EXPECT_EQ(stage.ItemDisplays().size(), 1u);
    EXPECT_FALSE(Find<NewItemsAvailableScreen>().leftButton->Owner().ActiveSelf());
    // "No helmet" has no model, and an unknown key no item: with nothing to stand, the stage stays hidden.
    stage.Show({"NoHelmet", "NoSuchItem"});
    EXPECT_FALSE(stage.Visible());
}

TEST_F(ShowcaseTest, WithGraphicsEachNewItemShowsAPictureOfItself) {
    // SetUp has already started the scene without this option, so the scene is started again with
    // it on.
    options.screenshots = true;
    Start("UI Workshop");
    NewItemsAvailableScene& stage = Find<NewItemsAvailableScene>();
    const CanvasImage& icon = *Find<NewItemsAvailableScreen>().icon;
    stage.Show({"HogPaintCherry", "HogWheelsDisc", "HogEngineRace"});
    Do("wait 0.2");
    // The general paint picture would mean that the item's own had not been made. The icon must be
    // the one that the store keeps under the item's key.
    EXPECT_NE(icon.Sprite(), RequireSprite("store/paint"));
    EXPECT_EQ(icon.Sprite(), StoreManager::i()->storeIcons->GetSpriteNamed("HogPaintCherry"));
    stage.NextItem(1);
    EXPECT_NE(icon.Sprite(), RequireSprite("store/wheel"));
    stage.NextItem(1);
    EXPECT_NE(icon.Sprite(), StoreManager::i()->storeIcons->defaultSprite);
}

TEST_F(ShowcaseTest, PreviousFromTheFirstWrapsAndTheArrowKeysStepOncePerPress) {
    NewItemsAvailableScene& stage = Find<NewItemsAvailableScene>();
    stage.Show(Keys(StoreItemType::Motorcycle, 3));
    // One step back from position 0 of three lands on 2.
    stage.NextItem(-1);
    EXPECT_EQ(stage.SelectedItem(), 2);
    // The key is held for half a second yet moves the selection once, from 2 round to 0. A repeat
    // while it is held would have gone on to 1.
    Do("key down Right\nwait 0.5");
    EXPECT_EQ(stage.SelectedItem(), 0);
    Do("key up Right\nkey press Left");
    EXPECT_EQ(stage.SelectedItem(), 2);
    // The turn to the newly selected item must be over after this time.
    RunFor(1.1f);
    EXPECT_FALSE(stage.ItemDisplays()[2]->Moving());
}

TEST_F(ShowcaseTest, AnUnlockLevelOffersOnlyWhatIsNewThereAndNotYetOwned) {
    // The search result is dereferenced at once, so the store must hold at least one item with
    // purchase level 14.
    const StoreItem& owned = *std::ranges::find_if(StoreInfoManager::i()->GetStoreItems(),
                                                   [](const StoreItem& item) { return item->forPurchaseLevel == 14; });
    const std::vector<std::string> before = NewItemsAvailableScene::GetItemsToShow(14);
    ASSERT_THAT(before, testing::Contains(owned->key));
    PlayerDataManager::i()->GetPlayer().UnlockItem(owned->key);
    const std::vector<std::string> after = NewItemsAvailableScene::GetItemsToShow(14);
    // Unlocking one item takes exactly that one off the list: the size falls by one, the key is
    // gone, and what remains still belongs to level 14.
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_THAT(after, testing::Not(testing::Contains(owned->key)));
    for (const std::string& key : after) EXPECT_EQ(StoreInfoManager::i()->ItemForName(key)->forPurchaseLevel, 14);
}

TEST_F(ShowcaseTest, TheIconCaptureIsNamedByTheSecondAndFourTimesTheScreen) {
    const DateTime at =
        *DateTime::FromParts({.year = 2024, .month = 3, .day = 5, .hour = 14, .minute = 7, .second = 9});
    // Spaces stand between hour, minute and second, since Windows does not allow colons in file
    // names.
    EXPECT_EQ(IconTest::FileName(at), "IconTest2024-03-05T14 07 09Z.png");

    IconTest& camera = Find<IconTest>();
    camera.SavePng();
    // Some frames have to run before the capture's file is looked for.
    RunFor(0.1f);
    ASSERT_FALSE(camera.LastFile().empty());
    std::ifstream png(camera.LastFile(), std::ios::binary);
    // A PNG begins with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each. The width therefore starts at byte 16 and the height at byte 20, and 24 bytes are
    // enough to read both.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores its numbers with the highest byte first. The width 5120 is the bytes 0, 0, 20, 0,
    // and 20 << 8 gives 5120.
    const auto word = [&header](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(word(16), 1280 * 4);
    EXPECT_EQ(word(20), 720 * 4);
}

using StoreWorkshopTest = GameFixture;

TEST_F(StoreWorkshopTest, TheInventoryStripIsAHundredCopiesInARowScaledByTheirDistanceFromTheFirst) {
    Start("Store Workshop");
    Do("until text MOTORCYCLES 5\nwait 1\ntap text INVENTORY\nwait 0.3");
    StoreInventory& strip = Find<StoreInventory>();
    const std::vector<Ref<Object>>& items = strip.ItemList();
    ASSERT_EQ(items.size(), 100u);
    const Object* row = items[0]->Parent();
    // All hundred copies exist from the start, and those past the page's six are only inactive.
    // Names count from 1 while positions count from 0.
    for (int k = 0; k < 100; ++k) {
        EXPECT_EQ(items[k]->Name(), "Item " + std::to_string(k + 1));
        EXPECT_EQ(items[k]->Parent(), row);
        EXPECT_EQ(items[k]->SiblingIndex(), k);
        EXPECT_EQ(items[k]->ActiveSelf(), k < 6) << k;
    }
    // The page's six bikes, with the store's own pictures, the bike in use selected.
    Do("expect texts has \"6 of 100 buttons shown; number 1 selected\"");
    const auto image = [&items](int k) { return items[k]->FindInTree("Icon")->Get<CanvasImage>(); };
    EXPECT_EQ(image(1)->Sprite(), StoreManager::i()->storeIcons->GetSpriteNamed("Zipper"));
    EXPECT_EQ(image(0)->color, kWhite);
    EXPECT_EQ(image(1)->color, StoreInventory::kUnselectedColor);

    // The curve runs from 1.1 where the first began to 0.8 at 0.3 of the canvas's height (216) and beyond; the buttons
    // are 128 apart.
    const auto scale = [&items](int k) { return items[k]->LocalScale().x; };
    // The first button is at distance 0 and gets 1.1. The second, at 128, is inside the 216 and
    // falls between the two sizes. The third, at 256, is already past the end of the curve, as are
    // those after it.
    EXPECT_FLOAT_EQ(scale(0), 1.1f);
    EXPECT_GT(scale(1), 0.8f);
    EXPECT_LT(scale(1), 1.1f);
    for (int k = 2; k < 6; ++k) EXPECT_FLOAT_EQ(scale(k), 0.8f) << k;

    // Scrolled along, the buttons that have come to where the first began are the large ones once it is redrawn.
    strip.SetVisibleItems(100, {});
    Do("wait 0.1");
    strip.Owner().Get<ScrollView>()->SetScrollPosition(0.1f);
    Do("wait 0.1");
    // Selecting also redraws the strip, which is when the sizes are worked out again for the new
    // scroll position.
    strip.SelectItemNum(3);
    const auto largest =
        std::ranges::max_element(items, {}, [](const Ref<Object>& item) { return item->LocalScale().x; });
    const int nearest = static_cast<int>(largest - items.begin());
    EXPECT_GT(nearest, 5);
    EXPECT_GT(scale(nearest), 1);
    EXPECT_FLOAT_EQ(scale(0), 0.8f);
    // Selection and size are independent: button 3 is white though it has been scrolled along, and
    // the largest button keeps the unselected colour.
    EXPECT_EQ(image(3)->color, kWhite);
    EXPECT_EQ(image(nearest)->color, StoreInventory::kUnselectedColor);
}

using TestScenes = GameFixture;

TEST_F(TestScenes, AQuarterTimeScaleQuartersTheFixedStepUntilTheSceneIsLeft) {
    Start("Ragdoll Workshop");
    RagdollWorkshop& workshop = Find<RagdollWorkshop>();
    // Copied into a local, since it is compared again after another scene has been started.
    const float step = workshop.startFixedDeltaTime;
    ASSERT_GT(step, 0);
    Do("tap text \"QUARTER SPEED\"\nwait 0.1");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    // The fixed step shrinks with the time scale, so as many steps run in a real second as at full
    // speed. A step of 0.02 would become 0.005.
    EXPECT_FLOAT_EQ(Time::Step(), step * 0.25f);
    Start("Char Scale");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(Time::Step(), step);
}

TEST_F(TestScenes, TheDrivingWorkshopStrewsFiveHundredHazardsOverTheWholeSquare) {
    Start("Driving Workshop");
    Do("wait 0.1");
    std::map<std::string, int> kinds;
    int quarters[2][2] = {};
    // Each starts beyond any possible position on the wrong side, so the first hazard replaces
    // both.
    Vec2 least{1e9f}, most{-1e9f};
    int count = 0;
    for (Hazard* hazard : World::Current().FindAll<Hazard>()) {
        // Hazards that are not alive are left out, so the count covers only those strewn on the
        // ground.
        if (!hazard->IsAlive()) continue;
        ++count;
        const Vec3 at = hazard->Owner().Position();
        EXPECT_EQ(hazard->LaneNumber(), -1);
        EXPECT_FLOAT_EQ(at.y, 1);
        ++kinds[hazard->Owner().Name()];
        // The comparisons serve as indexes 0 and 1: a hazard at x -10 and z 30 is counted in
        // quarters[0][1].
        ++quarters[at.x > 0][at.z > 0];
        // The vector's y holds the world's z, so least.y and most.y below are limits along z.
        least = glm::min(least, Vec2{at.x, at.z});
        most = glm::max(most, Vec2{at.x, at.z});
    }
    EXPECT_EQ(count, 500);
    // Uniform over -2500..2500 on both axes: the extremes lie near the edges, each quarter holds about 125, and each of
    // the four templates is drawn about as often.
    EXPECT_GE(least.x, -2500);
    EXPECT_GE(least.y, -2500);
    EXPECT_LE(most.x, 2500);
    EXPECT_LE(most.y, 2500);
    // A strip 200 wide is 4% of the side. The chance that all 500 miss it is 0.96 to the power
    // 500, about one in a billion.
    EXPECT_LT(least.x, -2300);
    EXPECT_LT(least.y, -2300);
    EXPECT_GT(most.x, 2300);
    EXPECT_GT(most.y, 2300);
    for (const auto& row : quarters) {
        // The spread around 125 is about 10, so 80 leaves more than four times that before chance
        // alone could fail the test.
        for (const int inQuarter : row) EXPECT_GT(inQuarter, 80);
    }
    EXPECT_EQ(kinds.size(), 4u);
    for (const auto& [name, drawn] : kinds) EXPECT_GT(drawn, 80) << name;
}

TEST_F(TestScenes, ABikeAtTwiceItsSizeCarriesARiderAtItsOwn) {
    Start("Char Scale");
    Do("tap text \"BIKE 2\"\nwait 0.1");
    CharScaleTest& scale = Find<CharScaleTest>();
    EXPECT_FLOAT_EQ(scale.Owner().LocalScale().x, 2);
    // The rider's scale is multiplied by the bike's, so at bike scale 2 the rider's own must be
    // 0.5.
    EXPECT_FLOAT_EQ(scale.character->LocalScale().x * scale.Owner().LocalScale().x, 1);
}

class BackendWorkshopTest : public GameFixture {
protected:
    // Set in the constructor, so that the backend is already chosen when the test starts its
    // scene.
    BackendWorkshopTest() { options.game.backend = Options::Backend::Embedded; }
};

TEST_F(BackendWorkshopTest, TestPlayersAreAccountsOfTheirOwnWhoseGhostsCanBeTakenOut) {
    // Twenty names are drawn because one alone could pass by luck. Each is the 5 characters of
    // -Test and 8 more from the permitted set.
    for (int k = 0; k < 20; ++k) {
        const std::string name = SkyloomWorkshop::TestPlayerName();
        EXPECT_EQ(name.size(), 13u);
        EXPECT_TRUE(name.starts_with("-Test"));
        EXPECT_EQ(name.find_first_not_of("-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"),
                  std::string::npos);
    }
    Start("Backend Workshop");
    SkyloomWorkshop& workshop = Find<SkyloomWorkshop>();
    ASSERT_TRUE(RunUntil([&workshop] { return workshop.GhostsUploaded() >= 2; }, 10));
    const PlayerSave& live = PlayerDataManager::i()->GetPlayer();
    // The workshop plays under an account of its own, so its key must differ from that of the live
    // player.
    EXPECT_NE(workshop.CurrentPlayer().Key(), live.Key());
    EXPECT_GE(workshop.CurrentPlayer().UnlockLevel(), 1);
    EXPECT_LT(workshop.CurrentPlayer().PlayerVersusSkill(), 1000);

    const Path out = data.Location() / "taken" / "PlayerMatch.zkr";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(ZipArchiveExtensions::ExtractOnly(Folders::Data() / "Workshop Ghost" / "PlayerMatch.zip", out));
    // The whole contents are compared, so the ghost must come out of the archive byte for byte as
    // it is in the assets.
    EXPECT_EQ(ReadFile(out), ReadFile(Folders::Assets() / "Player Challenge Levels" / "TutorialMatch.zkr"));
}

}  // namespace
}  // namespace velo
