/*
 * Plays the running game through text scripts handed to Do and checks the world map against the
 * state behind it: pins, pay-outs, popups, light, camera and tutorial. Pins are mostly put
 * straight into the WorldMapManager model before the map is opened, so the screen has to build its
 * widgets from them. Taps and clock jumps then drive the game, and the outcome is read back from
 * the model, the widgets or the currency count. The tests share the game's singletons, so amounts
 * are compared with a value taken beforehand. The fixtures differ in what must be set before
 * Start: screenshots, the backend, or whether onboarding is skipped.
 */
#include "content/map/WorldMapLayout.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasImage.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "game/frame/GameManager.h"
#include "game/frame/TutorialState.h"
#include "game/map/MapDecorations.h"
#include "game/map/MapPoint.h"
#include "game/map/MapTutorialArrow.h"
#include "game/map/MapView.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapPoints.h"
#include "game/map/WorldMapStatusText.h"
#include "game/map/WorldMapTutorial.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/ChallengePathSave.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/persistence/TimestampManager.h"
#include "game/presentation/CameraViewMasks.h"
#include "game/presentation/GameCamera.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/scoring/ChallengeInfo.h"
#include "game/scoring/ChallengeInfoManager.h"
#include "game/scoring/EventInfo.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/screens/TitleManager.h"
#include "game/store/CurrencyManager.h"
#include "game/store/CurrencyParticles.h"
#include "game/store/MysteryBoxScreen.h"
#include "game/store/StoreIcons.h"
#include "game/store/StoreManager.h"
#include "game/ui/RewardGroup.h"
#include "game/ui/SkillGroup.h"
#include "game/world/HighwayManager.h"
#include "platform/system/Clock.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

// Begins past onboarding, on the title screen with its NewGame button ready, so a test may still
// change the model before it taps its way to the map.
class WorldMapTest : public GameFixture {
protected:
    void SetUp() override {
        Start("Title");
        Do("skip-onboarding\nuntil targets has NewGame 15");
    }

    static WorldMapManager& Model() { return *WorldMapManager::i(); }
    static int Caps() { return CurrencyManager::i()->GasCaps(); }

    // Puts a pin into the model without opening the map. With zero caps the pin gets no reward,
    // which leaves the caller free to set one. The state is written after AddItem, so the value
    // asked for here is the one the pin has on return.
    static MapPin AddPin(Type type, int caps, WorldMapPinState state = WorldMapPinState::New) {
        auto pin = std::make_shared<WorldMapPinItem>();
        pin->type = type;
        if (caps > 0) pin->reward = StoreItemContainer(CurrencyType::GasCaps, caps);
        Model().AddItem(pin, true);
        pin->state = state;
        return pin;
    }

    /// The box at the end of a path of four, on the map.
    static void AddPathEndBox(int caps) {
        // The pin joins the model before its path is filled in, so this has to run before the map
        // is opened. The pin number counts from zero: 3 is the fourth point, and the hash is taken
        // from the same number after the slash.
        const MapPin end = AddPin(Type::ChallengePathReward, caps);
        end->challengePathName = "Challenge Path 12";
        end->challengePathPinNum = 3;
        end->mapPointHash = WorldMapPointsInfo::HashOf("Challenge Path 12/3");
    }

    // Looks for this very pin, by pointer; another pin with equal contents does not count.
    static bool InModel(const MapPin& pin) { return std::ranges::count(Model().GetMapItems(), pin) > 0; }

    /// Opens the map, once the goals that the save draws have come, as they would build it anew later; its free ride.
    Ref<WorldMapPinUI> OpenOnArcade() {
        WaitForCatalogues();
        Do("tap object NewGame\nuntil mapPins has \"Arcade\" 5\nwait 2");
        return *std::ranges::find_if(WorldMapUI::i()->GetMapPins(),
                                     [](const auto& pin) { return pin->WorldMapPinItem()->type == Type::FreeRide; });
    }

    /// Moves the pin's point to where its foot stands at that place of the screen, as fractions of it.
    void StandAt(const WorldMapPinUI& pin, Vec2 place) {
        // Casts a ray through the wanted pixel and puts the point where the ray meets the point's
        // own height. From a camera at height 50 looking along a direction with y = -0.5, a point
        // at height 0 lies (0 - 50) / -0.5 = 100 along the ray. The ray must not run level, or the
        // division has no answer. The short wait gives the widget time to follow its point.
        Object& point = *pin.MapPoint();
        const Camera& camera = *Camera::Main();
        const Ray ray = camera.ScreenPointToRay(place * camera.PixelSize());
        point.SetPosition(ray.PointAt((point.Position().y - ray.origin.y) / ray.direction.y));
        Do("wait 0.2");
    }
};

TEST_F(WorldMapTest, EveryPointOfTheSceneIsInTheTableUnderTheSameHash) {
    const WorldMapPointsInfo& table = Model().mapPointsInfo;
    const std::vector<Ref<MapPoint>> points = WorldMap::i()->Owner().GetAllInChildren<MapPoint>();
    // Equal counts come first: the loop goes over the scene's points alone and would not notice an
    // extra row in the table.
    ASSERT_EQ(points.size(), table.mapPoints.size());
    for (const Ref<MapPoint>& point : points) {
        EXPECT_EQ(table.GetPathNameForHash(point->GetHash()), point->GetPathName());
        EXPECT_EQ(table.GetChallengePathForHash(point->GetHash()), point->GetChallengePathName());
    }
    EXPECT_EQ(table.challengePaths.size(), 20u);
    EXPECT_EQ(table.GetChallengePathPoints("Challenge Path 19").size(), 3u);
    for (const int count : {3, 4, 5}) EXPECT_NE(table.GetRandomChallengePath({}, count), "");
}

TEST_F(WorldMapTest, TheMapFollowsOneFingerAndOpensNextTimeWhereItWasLeft) {
    Do("tap object NewGame\nwait 1");
    Object& rig = GameCamera::i()->CameraTransform();
    const Vec3 start = rig.Position();
    // A second finger that comes down meanwhile changes nothing.
    // Along open land, above the pins that the map opens on.
    Do("touch 0 0.5 0.75\nwait 0.1\ntouch 1 0.9 0.9\ntouch 0 0.4 0.75\ntouch 1 0.1 0.1\nwait 0.1\ntouch 0 0.3 0.75\n"
       "wait 0.3");
    // The first finger went left from 0.5 to 0.3 at an unchanged height, so the camera moves
    // right, hardly in depth and not at all in height. The second finger ran diagonally from 0.9
    // to 0.1, which would show in these numbers if it were followed.
    const Vec3 dragged = rig.Position();
    EXPECT_GT(dragged.x, start.x + 5);
    EXPECT_NEAR(dragged.z, start.z, 0.5f);
    EXPECT_EQ(dragged.y, start.y);
    Do("lift 0\nlift 1\nwait 1\ntap object \"Back Button\"\nuntil targets has NewGame 5\ntap object NewGame\nwait 0.5");
    // The rig is read after the map has been left and opened again, so this compares the reopened
    // view with the position the model kept.
    EXPECT_NEAR(rig.Position().x, Model().lastCameraPos.x, 0.01f);
    EXPECT_NE(Model().lastCameraPos, Vec3{});
}

TEST_F(WorldMapTest, AFingerThatComesDownOnAPinAndSlidesOntoTheLandLeavesTheMapWhereItWas) {
    Do("tap object NewGame\nuntil mapPins has \"Arcade\" 5\nwait 2");
    const Ref<WorldMapPinUI> arcade = *std::ranges::find_if(WorldMapUI::i()->GetMapPins(), [](const auto& pin) {
        return pin->Visible() && pin->WorldMapPinItem()->type == Type::FreeRide;
    });
    // The touch starts at the middle of the pin's head and goes down by 0.35 of the screen in two
    // steps, far enough to drag the map if the pin had not claimed the finger.
    const Vec2 head = ScreenRectsOf(*arcade).head.Center();
    Object& rig = GameCamera::i()->CameraTransform();
    const Vec3 before = rig.Position();
    Do(fmt::format("touch 0 {} {}\nwait 0.1\ntouch 0 {} {}\nwait 0.1\ntouch 0 {} {}\nwait 0.2\nlift 0\nwait 0.5",
                   head.x, head.y, head.x, head.y - 0.2f, head.x, head.y - 0.35f));
    // Half a unit allows for a little settling; a real drag moves the rig much further, as the
    // test of the single finger expects more than 5 units from a slide of 0.2.
    EXPECT_LT(glm::distance(rig.Position(), before), 0.5f);
}

TEST_F(WorldMapTest, APathsEndCountsDownAndTheRunOutPathIsReplaced) {
    PlayerDataManager& data = *PlayerDataManager::i();
    TutorialState::i().Complete();
    // Emptying the held paths makes the check draw a new one, so the test knows which path it is
    // timing. UpdateMap then brings its pins in before the map opens.
    data.GetPlayer().SetChallengePaths({});
    data.CheckForChallengePathUpdates(false);
    const ChallengePathSave path = data.GetCurrentChallengePaths().at(0);
    Model().UpdateMap(true);
    Do(fmt::format("tap object NewGame\nwait 3\npan-to \"World Map Pin ({})\"", path.challengePathName));
    // Jumps to 40.5 seconds before the end, so the label comes to 39 seconds about half a second
    // later. The further 45 seconds then carry the clock past the end while the map is still open.
    const double left = DateTime::Parse(path.expirationTimeUTC)->SecondsSince(Clock::UtcNow());
    Clock::Advance(left - 40.5);
    Do("until text \"0m 39s\" 1");
    Clock::Advance(45);
    RunFor(0.5f);
    ASSERT_EQ(data.GetCurrentChallengePaths().size(), 1u);
    // The whole saved text is compared, so a new path that happens to use the same route still
    // counts as a replacement if its challenges or its end differ.
    EXPECT_NE(data.GetCurrentChallengePaths().front().ToString(), path.ToString());
}

TEST_F(WorldMapTest, AHeldPathWithAChallengeTheCatalogueLacksIsReplacedAtTheNextRefresh) {
    PlayerDataManager& data = *PlayerDataManager::i();
    TutorialState::i().Complete();
    data.GetPlayer().SetChallengePaths({});
    data.CheckForChallengePathUpdates(false);
    const ChallengePathSave whole = data.GetCurrentChallengePaths().at(0);
    ChallengePathSave broken = whole;
    // The last challenge alone is changed. The name and the end time stay valid, so a replacement
    // can have no other cause than the challenge that does not exist.
    broken.challenges.back() = "No-Longer-In-The-Catalogue";
    data.GetPlayer().SetChallengePaths({broken.ToString()});
    data.CheckForChallengePathUpdates(false);

    const std::vector<ChallengePathSave> held = data.GetCurrentChallengePaths();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_TRUE(held.front().AllChallengesExist());
    EXPECT_NE(held.front().ToString(), broken.ToString());
    // UpdateMap is not called here: the check itself has to bring the new path's pins into the
    // model.
    EXPECT_FALSE(Model().GetChallengePathPins(held.front().challengePathName).empty());

    // A path whose challenges all exist is kept exactly as it is.
    data.GetPlayer().SetChallengePaths({whole.ToString()});
    // The counterpart of the case above: the same call on an intact path must not draw again, or
    // players would lose their progress at a refresh.
    data.CheckForChallengePathUpdates(false);
    ASSERT_EQ(data.GetCurrentChallengePaths().size(), 1u);
    EXPECT_EQ(data.GetCurrentChallengePaths().front().ToString(), whole.ToString());
}

TEST_F(WorldMapTest, TheMapHasItsOwnLightWhateverHighwayWasRiddenAndGivesTheHighwayItsOwnBack) {
    // The sun is looked up by camera mask, since the map's camera and the riding camera may each
    // be lit by a light of their own.
    const LayerMask mapCamera = CameraViewMasks::i()->worldMapMask;
    for (const int highway : {1000, 1001, 1002, 1003}) {
        HighwayManager::i()->SetHighway(highway);
        RunFor(0.1f);
        // Taken by value, so showing the map cannot alter what is compared after Hide. The sun's
        // colour is copied below for the same reason, as the light behind the pointer may change.
        const Lighting ridden = Lighting::Current();
        const Light* riddenSun = Light::SunFor(CameraViewMasks::i()->defaultMask);
        ASSERT_NE(riddenSun, nullptr);
        const Color riddenLight = riddenSun->color;

        WorldMap::i()->Show();
        RunFor(0.1f);
        const Light* sun = Light::SunFor(mapCamera);
        ASSERT_NE(sun, nullptr) << highway;
        // Having some sun is not enough: it must be the map's own light, or the highway's light
        // would still be colouring the map.
        EXPECT_EQ(sun, WorldMap::i()->mapLight.Get()) << highway;
        EXPECT_EQ(sun->color, Rgb(0xFFF4DE)) << highway;
        EXPECT_FALSE(Lighting::Current().fog) << highway;
        EXPECT_EQ(Lighting::Current().ambientEquator, WorldMap::i()->ambientEquator) << highway;

        WorldMap::i()->Hide();
        RunFor(0.1f);
        EXPECT_EQ(Lighting::Current().fog, ridden.fog) << highway;
        EXPECT_EQ(Lighting::Current().ambientEquator, ridden.ambientEquator) << highway;
        // The sun is looked up afresh instead of going through the earlier pointer, so this covers
        // both which light serves the highway again and its colour.
        EXPECT_EQ(Light::SunFor(CameraViewMasks::i()->defaultMask)->color, riddenLight) << highway;
    }
}

TEST_F(WorldMapTest, AMapBoxPaysOnceHoweverQuicklyItIsTapped) {
    const MapPin box = AddPin(Type::Reward, 40);
    // Taken after the pin is added and before any tap. Three quick taps must give 40 in all, not
    // 80 or 120, and the wait of 4 lets the pay-out run its course before the count is read.
    const int before = Caps();
    Do("tap object NewGame\npan-to \"World Map Pin (Reward)\"");
    Do("tap object \"World Map Pin (Reward)\"\ntap object \"World Map Pin (Reward)\"\n"
       "tap object \"World Map Pin (Reward)\"\nwait 4");
    EXPECT_EQ(Caps(), before + 40);
    EXPECT_FALSE(InModel(box));
}

// The same start as its base, with screenshots switched on for a test that compares the picture
// used by the particles.
class WorldMapPictureTest : public WorldMapTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, because that is what starts the game.
        options.screenshots = true;
        WorldMapTest::SetUp();
    }
};

TEST_F(WorldMapPictureTest, AMapBoxsItemFliesOffAsAPictureOfThatItem) {
    // Zero caps leave the reward empty, and the next line fills it with a store item instead of
    // currency.
    const MapPin box = AddPin(Type::Reward, 0);
    box->reward = StoreItemContainer(StoreInfoManager::i()->ItemForName("ZipperPaintCream"));
    Do("tap object NewGame\npan-to \"World Map Pin (Reward)\"\ntap object \"World Map Pin (Reward)\"\nwait 0.6");
    const SpritePtr icon = StoreManager::i()->storeIcons->GetSpriteNamed("ZipperPaintCream");
    // Rules out the general paint picture first. Otherwise the comparisons below would also hold
    // for an item that had fallen back to it.
    EXPECT_NE(icon, RequireSprite("store/paint"));
    EXPECT_EQ(WorldMapUI::i()->currencyParticles->uiParticleSystem->particleTexture, icon->Picture());
    EXPECT_TRUE(PlayerDataManager::i()->ItemIsUnlocked("ZipperPaintCream"));
    // The tally under the opened box names the item and shows its picture, not a gas cap and "???".
    const Ref<WorldMapPinUI> widget = WorldMapUI::i()->GetMapPin(box->id);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->rewardGroup->rewardIcon->Sprite(), icon);
    EXPECT_EQ(widget->rewardGroup->rewardText->Text(),
              StoreInfoManager::i()->ItemForName("ZipperPaintCream")->displayTitle);
}

TEST_F(WorldMapTest, AnOpenedMapBoxIsTheClosedBoxWithItsLidLifted) {
    const MapPin box = AddPin(Type::Reward, 40);
    Do("tap object NewGame\npan-to \"World Map Pin (Reward)\"\ntap object \"World Map Pin (Reward)\"\nwait 0.6");
    const Ref<WorldMapPinUI> widget = WorldMapUI::i()->GetMapPin(box->id);
    ASSERT_TRUE(widget);
    const CanvasImage& closed = *widget->rewardBoxBodyGroup->bodyIcon;
    const Ref<CanvasImage> opened = widget->rewardBoxBodyGroup->Owner().Child("Broken Icon")->Get<CanvasImage>();
    ASSERT_TRUE(opened && opened->Owner().ActiveInHierarchy());
    // Red, green and blue are compared within 0.01 and alpha is left out, so a difference in tint
    // fails while one in opacity does not.
    for (const auto& [a, b] : {std::pair{closed.color.r, opened->color.r},
                               {closed.color.g, opened->color.g},
                               {closed.color.b, opened->color.b}})
        EXPECT_NEAR(a, b, 0.01f);
    // The lower half, the box's body with its ribbon, is drawn alike; only the lid differs.
    const Image& shut = closed.Sprite()->Picture()->Pixels();
    const Image& open = opened->Sprite()->Picture()->Pixels();
    ASSERT_EQ(shut.width, open.width);
    int differing = 0;
    // Rows count from the bottom, so the first half of them is the box's body. Two pixels differ
    // when their alpha is more than 0.1 apart, which compares the outline and not the colours.
    for (int y = 0; y < shut.height / 2; ++y) {
        for (int x = 0; x < shut.width; ++x) differing += std::abs(shut.At(x, y).a - open.At(x, y).a) > 0.1f;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(WorldMapTest, LeavingTheMapDuringAPayOutNeitherLosesNorRepeatsIt) {
    // A pin that is already Completed when the map opens starts its pay-out without a tap. Leaving
    // after 1.5 seconds cuts into that, and the 30 caps must be there by the time the title is
    // back.
    const MapPin won = AddPin(Type::Challenge, 30, WorldMapPinState::Completed);
    won->challengeInfo = ChallengeInfoManager::i()->GetChallenge("CloseCalls-10");
    const int before = Caps();
    Do("tap object NewGame\nwait 1.5\ntap object \"Back Button\"\nuntil targets has NewGame 5");
    EXPECT_EQ(Caps(), before + 30);
    // The second visit is long enough for a whole pay-out. The count must stay at 30 more than
    // before, and the pin must have left the model.
    Do("tap object NewGame\nwait 6");
    EXPECT_EQ(Caps(), before + 30);
    EXPECT_FALSE(InModel(won));
}

TEST_F(WorldMapTest, APathsEndBoxPaysItsOwnRewardAndTakesThePathAway) {
    AddPathEndBox(150);
    // A second box with another amount shows that the rewards are not mixed up: the total has to
    // rise by 150, not by 75 or 225, and this pin must survive the path's removal.
    const MapPin other = AddPin(Type::Reward, 75);
    const int before = Caps();
    Do("tap object NewGame\npan-to \"World Map Pin (Challenge Path 12)\"\n"
       "tap object \"World Map Pin (Challenge Path 12)\"\nuntil text \"YOU GOT\" 5");
    // The box opens over the map, which waits behind it, and pays once it has opened.
    EXPECT_FALSE(WorldMapUI::i()->Visible());
    // The order matters here: the path's pins are already gone from the model while the caps have
    // not yet been added. Between the two, the reward is held by the opening box.
    EXPECT_EQ(Caps(), before);
    EXPECT_TRUE(Model().GetChallengePathPins("Challenge Path 12").empty());
    Do("until targets has \"Done Button\" 3\nexpect targets lacks \"Back Button\"");
    EXPECT_EQ(Caps(), before + 150);
    Do("tap object \"Done Button\"\nwait 0.5\nexpect targets has \"Back Button\"");
    EXPECT_TRUE(WorldMapUI::i()->Visible());
    EXPECT_EQ(Caps(), before + 150);
    EXPECT_TRUE(InModel(other));
}

TEST_F(WorldMapTest, AWonStepOfAPathShowsItsTickAndNothingElse) {
    // A step that has been won carries no reward and is Idle, so nothing is left to pay or play.
    // The expectations below follow from that: tick shown, body hidden, button dead and the dot in
    // its grey picture.
    const MapPin step = AddPin(Type::ChallengePathCompleted, 0, WorldMapPinState::Idle);
    step->challengePathName = "Challenge Path 12";
    step->mapPointHash = WorldMapPointsInfo::HashOf("Challenge Path 12/0");
    Do("tap object NewGame\nwait 1");
    const Ref<WorldMapPinUI> widget = WorldMapUI::i()->GetMapPin(step->id);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->checkmarkGroup->Owner().Child("Check")->ActiveInHierarchy());
    EXPECT_FALSE(widget->bodyGroup->Owner().ActiveInHierarchy());
    EXPECT_FALSE(widget->pinButton->interactable);
    EXPECT_EQ(widget->pinDot->image->Sprite(), widget->pinDot->grayImage);
}

TEST_F(WorldMapTest, APathsEndBoxLeftBeforeItOpensIsPaidOnceAndDoesNotComeBack) {
    AddPathEndBox(150);
    const int before = Caps();
    Do("tap object NewGame\npan-to \"World Map Pin (Challenge Path 12)\"\n"
       "tap object \"World Map Pin (Challenge Path 12)\"\nwait 2");
    // Starts the title again while the box is still on the screen and its Done button has not been
    // tapped. The reward must arrive just once, giving 150 and neither 0 nor 300, and the box must
    // not open again on the next visit.
    Start("Title");
    Do("until targets has NewGame 15\ntap object NewGame\nwait 3");
    EXPECT_EQ(Caps(), before + 150);
    EXPECT_TRUE(Model().GetChallengePathPins("Challenge Path 12").empty());
    EXPECT_FALSE(MysteryBoxScreen::i()->IsVisible());
}

TEST_F(WorldMapTest, APinsPopupOpensWholeClearOfTheBarsAndOffItsPinWhereverThePinStandsOnTheScreen) {
    const Ref<WorldMapPinUI> arcade = OpenOnArcade();
    // At the edges and corners of the screen and in its middle, up to just under the bars.
    for (const char* size : {"600x900", "960x720", "1280x720", "2560x1080"}) {
        // Four screen sizes with three columns and three rows give 36 places. The half second
        // after the resize lets the layout settle before the pin is placed.
        Do(fmt::format("resize {}\nwait 0.5", size));
        for (const float x : {0.06f, 0.5f, 0.94f}) {
            for (const float y : {0.03f, 0.4f, 0.62f}) {
                const std::string where = fmt::format("{} with the pin at ({}, {})", size, x, y);
                StandAt(*arcade, {x, y});
                Do("tap object \"World Map Pin (Arcade)\"\nuntil text \"Do your best in one run!\" 1\n"
                   "wait 1.5");
                // Measured as fractions of the screen, so the limits are 0 and 1 at each size, and
                // the bars and the pin can be compared in the same units.
                const Rect popup = ScreenFraction(RectTransform::Of(arcade->popup->Owner()));
                EXPECT_GE(popup.Min().x, 0) << where;
                EXPECT_GE(popup.Min().y, 0) << where;
                EXPECT_LE(popup.Max().x, 1) << where;
                EXPECT_LE(popup.Max().y, 1) << where;
                for (const Rect& bar : MapBarRects()) EXPECT_FALSE(Overlap(popup, bar)) << where << ": under a bar";
                EXPECT_FALSE(Overlap(popup, ScreenFraction(RectTransform::Of(arcade->pinButton->Owner()))))
                    << where << ": over its pin";
                // A second tap on the pin closes it.
                Do("tap object \"World Map Pin (Arcade)\"\nuntil gone \"Do your best in one run!\" 2");
            }
        }
    }
    Do("tap object \"World Map Pin (Arcade)\"\nuntil text PLAY 1\ntap text PLAY\nuntil riding 30\n"
       "expect gameType == Arcade");
}

TEST_F(WorldMapTest, APinDraggedUnderABarsControlLeavesTheBarTheTapsBesideItAndTakesItsOwnBelow) {
    const Ref<WorldMapPinUI> arcade = OpenOnArcade();
    // One pixel as a fraction of the screen, for turning the pixel distances below into the units
    // that the rectangles use.
    const Vec2 pixel = Vec2{1} / Screen::Size();
    // The back button, then the gas caps and the keys of the currency bar.
    const std::vector<Rect> bars = MapBarRects();
    ASSERT_GE(bars.size(), 3u);
    for (size_t each = 0; each < bars.size(); ++each) {
        // The bars are asked for again on each round, so the rectangle is the current one and not
        // the one measured before the loop.
        const Rect bar = MapBarRects()[each];
        const std::string which = fmt::format("under the bar's control {} of {}", each + 1, bars.size());
        // The top of the pin's touch area 20 px up the control, its middle under the control's.
        StandAt(*arcade, {bar.Center().x, 0.5f});
        // The first placing, at mid-height, is there to measure how far the touch area reaches
        // above the foot. With the top at 0.65, a bar that begins at 0.90 and 20 pixels of 720
        // (0.028), the foot goes to 0.5 + 0.90 + 0.028 - 0.65 = 0.778, which brings the top to
        // about 0.928, inside the bar.
        const Rect touch = ScreenRectsOf(*arcade).touch;
        StandAt(*arcade, Vec2{bar.Center().x, 0.5f} + Vec2{0, bar.Min().y + 20 * pixel.y - touch.Max().y});
        // Without an overlap the taps below would prove nothing, so a failed placing ends the test
        // here.
        ASSERT_TRUE(Overlap(ScreenRectsOf(*arcade).touch, bar)) << which;
        // Just below the control, where a finger that slips off it would land: the pin leaves it to the bar.
        Do(fmt::format("tap {} {}\nwait 0.5\nexpect texts lacks \"Do your best in one run!\"\nexpect crowded == []",
                       bar.Center().x, bar.Min().y - 2 * pixel.y));
        // The map still being there shows that a tap two pixels below the back button did not
        // count as going back either.
        EXPECT_TRUE(WorldMapUI::i()->Visible()) << which;
        // Its head, clear of the bar, takes the tap, and a second one closes what it opened.
        const Rect head = ScreenRectsOf(*arcade).head;
        Do(fmt::format("tap {} {}\nuntil text \"Do your best in one run!\" 1\nwait 1\n", head.Center().x,
                       head.Center().y) +
           "tap object \"World Map Pin (Arcade)\"\nuntil gone \"Do your best in one run!\" 2");
    }
}

TEST_F(WorldMapTest, AnOpenPopupStaysOpenWhenTheCareersGoalsAreRefreshedUnderIt) {
    Do("tap object NewGame\npan-to \"World Map Pin (Arcade)\"\nwait 0.2\ntap object \"World Map Pin (Arcade)\"\n"
       "until text \"Do your best in one run!\" 1");
    // Waits after the popup has opened, unlike OpenOnArcade, which waits before it opens the map.
    // Here the goals must arrive under the open popup, and PLAY must still start the ride
    // afterwards.
    WaitForCatalogues();
    Do("wait 1\nexpect texts has \"Do your best in one run!\"\ntap text PLAY\nuntil riding 30");
}

TEST_F(WorldMapTest, TheVersusEntryBringsTheMapRoundToTheOpponent) {
    const MapPin rival = AddPin(Type::PvP, 50);
    rival->playerChallengeInfo = std::make_shared<PlayerChallengeInfo>();
    rival->playerChallengeInfo->playerName = "Nadia";
    // Runs the action of the Multiplayer entry directly. There is no pan-to afterwards, so the
    // rival can be found and tapped only if the map has come round to it by itself.
    TitleManager::i()->DoButtonAction(ButtonType::Multiplayer);
    // On the screen at once, wherever on the map it stands.
    Do("until text Nadia 1\ntap object \"World Map Pin (Player Challenge)\"\nuntil text \"Score more than Nadia!\" 2");
}

TEST_F(WorldMapTest, APooledPinForgetsTheSubheaderOfTheLastOne) {
    Do("tap object NewGame\nwait 1");
    // Takes one live widget and gives it two pins in turn, which is what reuse from the pool
    // amounts to. Whatever the second pin does not set again would still show the first one's
    // text.
    WorldMapPinUI& widget = *World::Current().FindAll<WorldMapPinUI>().front();
    const MapPin scored = AddPin(Type::Challenge, 20);
    scored->challengeInfo = std::make_shared<ChallengeInfo>(ChallengeType::Score, "High Flyer");
    widget.SetPinItem(scored, widget.Owner());
    EXPECT_EQ(widget.popup->subheaderText->Text(), "Score Challenge");
    const MapPin plain = AddPin(Type::Challenge, 20);
    plain->challengeInfo = ChallengeInfoManager::i()->GetChallenge("CloseCalls-10");
    widget.SetPinItem(plain, widget.Owner());
    // The scored challenge left "Score Challenge" here. This one has to write the plain header
    // over it, not merely leave the line alone.
    EXPECT_EQ(widget.popup->subheaderText->Text(), "Challenge");
    EXPECT_EQ(widget.popup->descriptionText->Text(), "Get <color=white>10</color> Close Calls");
}

TEST_F(WorldMapTest, AnEventPinSaysHowLongIsLeftAndOthersSayNothing) {
    // Units are cut off, not rounded: 59 minutes 59 seconds reads "59m". Zero minutes are still
    // written after hours, as in "3h 0m". Less than a full minute already reads "finished", just
    // like a time that has passed.
    for (const auto& [seconds, text] : {std::pair{2 * 86400 + 3 * 3600 + 5 * 60 + 9.0, "2d 3h 5m left"},
                                        {3 * 3600 + 59.0, "3h 0m left"},
                                        {59 * 60 + 59.0, "59m left"},
                                        {59.0, "finished"},
                                        {-5.0, "finished"}}) {
        EXPECT_EQ(WorldMapPinUI::EventTimeLeftText(seconds), text) << seconds;
    }
    Do("tap object NewGame\nwait 1");
    WorldMapPinUI& widget = *World::Current().FindAll<WorldMapPinUI>().front();
    const MapPin event = AddPin(Type::Event, 20);
    event->eventInfo = std::make_shared<EventInfo>();
    event->eventInfo->title = "Desert Dash";
    widget.SetPinItem(event, widget.Owner());
    // Without an end, an event has a little over ten days.
    EXPECT_EQ(widget.weeklyLeaderboardTimeLeft->Text().substr(0, 4), "10d ");
    EXPECT_EQ(widget.weeklyLeaderboardTimeLeft->color, Rgb(0xC5E405));
    EXPECT_TRUE(widget.weeklyLeaderboardTimeLeft->Owner().ActiveSelf());
    const MapPin plain = AddPin(Type::Challenge, 20);
    plain->challengeInfo = ChallengeInfoManager::i()->GetChallenge("CloseCalls-10");
    widget.SetPinItem(plain, widget.Owner());
    // The same widget goes from an event to a plain challenge, so the label must be switched off
    // again and not merely left without an update.
    EXPECT_FALSE(widget.weeklyLeaderboardTimeLeft->Owner().ActiveSelf());
}

TEST_F(WorldMapTest, AVideoBoxStaysWhileItsOfferIsOpenAndThenRunsOut) {
    // The stamp lies 20 seconds ahead and the clock later jumps by 60, so the box runs out while
    // its offer is on the screen. It must stay until the offer is declined, or the popup would
    // lose its pin.
    TimestampManager::i()->StampTime("CurrentRewardedMapBox", Clock::LocalNow().AddSeconds(20));
    const MapPin video = AddPin(Type::OptionalVideoReward, 0);
    video->reward = StoreItemContainer(CurrencyType::GasCaps, 10);
    Do("tap object NewGame\npan-to \"World Map Pin (Video Reward)\"\ntap object \"World Map Pin (Video Reward)\"\n"
       "until text \"WATCH VIDEO?\" 2");
    Clock::Advance(60);
    RunFor(1);
    EXPECT_TRUE(InModel(video));
    Do("tap text \"NO THANKS\"\nwait 1");
    EXPECT_FALSE(InModel(video));
}

TEST_F(WorldMapTest, TheArrowPointsOnlyAtAPinThatIsThereAndNotAfterTheMapHasGone) {
    Do("tap object NewGame\nwait 1");
    MapTutorialArrow& arrow = *MapTutorialArrow::i();
    // No pin answers to this number, so the request must leave the arrow hidden.
    arrow.Show(24);
    EXPECT_FALSE(arrow.Visible());
    // Asks for the arrow and leaves the map straight away. The wait of 3 gives a delayed arrow
    // time to appear, which it must not do over the title.
    arrow.ShowDelayed(0);
    Do("tap object \"Back Button\"\nwait 3");
    EXPECT_FALSE(arrow.Visible());
}

// Leaves onboarding in place. The tests call Start themselves and then set the tutorial section
// they need before they open the map.
class WorldMapOnboardingTest : public GameFixture {};

TEST_F(WorldMapOnboardingTest, TheArrowAtTheRivalStandsClearOfItsStars) {
    Start("Title");
    Do("until targets has NewGame 15");
    // Wins the first step of the tutorial's path, so that the path agrees with the section set on
    // the next line.
    PlayerDataManager::i()->GetPlayer().CompleteChallengePathChallenge("Challenge Path 19", -1);
    TutorialState::i().SetSection(TutorialState::State::PlayerMatch);
    Do("tap object NewGame\nuntil text \"21_Ravik\" 5\nwait 4");
    ASSERT_TRUE(MapTutorialArrow::i()->Visible());
    const auto& pins = WorldMapUI::i()->GetMapPins();
    // Guards the index below: the rival is taken to be the second pin.
    ASSERT_GE(pins.size(), 2u);
    const Rect stars = ScreenFraction(RectTransform::Of(pins[1]->playerMatchSkillGroup->Owner()));
    EXPECT_FALSE(Overlap(ScreenFraction(*MapTutorialArrow::i()->rect), stars));
}

TEST_F(WorldMapOnboardingTest, TheWonPathsBoxLeadsToTheFullMap) {
    Start("Title");
    Do("until targets has NewGame 15");
    PlayerDataManager& data = *PlayerDataManager::i();
    // The path has three points: two steps are won here, and the third holds the box that the
    // arrow should now point at.
    for (int step = 0; step < 2; ++step) data.GetPlayer().CompleteChallengePathChallenge("Challenge Path 19", -1);
    TutorialState::i().SetSection(TutorialState::State::RewardBox);
    const int before = CurrencyManager::i()->GasCaps();
    Do("tap object NewGame\nwait 3");
    EXPECT_TRUE(MapTutorialArrow::i()->Visible());
    // The banner waits for the box to be closed.
    Do("tap object \"World Map Pin (Challenge Path 19)\"\nuntil targets has \"Done Button\" 7\n"
       "expect texts lacks \"Nice job!\"\ntap object \"Done Button\"\nuntil text \"Nice job!\" 5");
    // Read once the banner is up, which is after the box was closed, so the 150 caps must have
    // arrived by then.
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), before + 150);
    EXPECT_TRUE(TutorialState::i().IsCompleted());
    Do("until mapPins has \"Arcade\" 3\nuntil gone \"Nice job!\" 10");
    // A career path, which may be drawn onto the map's path that the tutorial left free.
    ASSERT_FALSE(data.GetCurrentChallengePaths().empty());
    EXPECT_TRUE(data.GetCurrentChallengePaths().front().HasEndDateTime());
    EXPECT_THAT(data.GetCurrentChallengePaths().front().challenges, testing::Not(testing::Contains("Tutorial-Basic")));
}

TEST_F(WorldMapOnboardingTest, RunsMarkTheFreeRideAndThenTheChallengeButNeverTheRival) {
    Start("Title");
    Do("until targets has NewGame 15");
    std::vector<WorldMapTutorial::Screen> marked;
    // Declared after the list it writes to, so it is destroyed first and the captured reference
    // stays valid for as long as the handler can be called.
    const auto subscription = WorldMapTutorial::finishedMapTutorialSectionEvent.Subscribe(
        [&marked](WorldMapTutorial::Screen section) { marked.push_back(section); });
    // Three runs end but two sections are marked. The third leaves the tutorial at section 2, the
    // rival, because a run on one's own does not settle that match.
    for (int run = 0; run < 3; ++run) GameManager::endGameEvent.Raise(GameType::Arcade, EndGameType::Crashed);
    EXPECT_THAT(marked, testing::ElementsAre(WorldMapTutorial::Screen::FreeRide, WorldMapTutorial::Screen::Challenge));
    EXPECT_EQ(WorldMapTutorial::i()->GetCurrentSection(), 2);
}

TEST_F(WorldMapTest, ABurstOverAWonPinTakesItselfAway) {
    // Counts the objects of the whole world, so anything the burst creates and leaves behind shows
    // up as a difference, whatever it is called.
    const size_t before = World::Current().ObjectCount();
    WorldMap::i()->ShowCompleteParticles({});
    EXPECT_GT(World::Current().ObjectCount(), before);
    RunFor(3);
    EXPECT_EQ(World::Current().ObjectCount(), before);
}

TEST_F(WorldMapTest, ABalloonRestsWhileTheMapIsHiddenAndBobsInTimeFromTheFrameThatShowsIt) {
    Object& balloon = *World::Current().Find("Balloon 2");
    const Bobber& bobber = *balloon.Get<Bobber>();
    const float built = balloon.Position().y;
    // The height depends on the time since the scene was loaded, not since the map was shown. With
    // speed 2 and height 0.5, a balloon first seen after 1.5 seconds stands sin(3) * 0.5, about
    // 0.07, above its built place.
    const auto timely = [&] { return built + std::sin(Time::SinceSceneLoad() * bobber.speed) * bobber.height; };
    RunFor(1.5f);
    // Exact equality is meant: while the map is hidden nothing may move the balloon, not even
    // slightly.
    EXPECT_EQ(balloon.Position().y, built);
    // The second visit shows that the swing is still added to the built height and not to wherever
    // the balloon stopped when the map was hidden.
    for (int visit = 0; visit < 2; ++visit) {
        WorldMap::i()->Show();
        RunFor(1.f / 60);
        EXPECT_NEAR(balloon.Position().y, timely(), 1e-4f) << visit;
        RunFor(0.7f);
        EXPECT_NEAR(balloon.Position().y, timely(), 1e-4f) << visit;
        WorldMap::i()->Hide();
        // One frame passes before the resting height is read, so the change made by Hide has taken
        // effect. The following second must then leave the height exactly as it is.
        RunFor(1.f / 60);
        const float left = balloon.Position().y;
        RunFor(1);
        EXPECT_EQ(balloon.Position().y, left) << visit;
    }
}

TEST(WorldMapStatusText, CountsDownInHoursAndMinutesThenRoundedMinutesThenSeconds) {
    // From an hour up, hours and minutes are shown: 3900 is 1H 5M. Below that the minutes go
    // upwards: 3570 seconds, 59 and a half minutes, read 60M, and exactly 60 seconds already read
    // 2M. Under a minute seconds are shown, and a negative time stops at 0S.
    const std::pair<double, const char*> cases[] = {
        {3900, "NEW CHALLENGES IN: 1H 5M"}, {3570, "NEW CHALLENGES IN: 60M"}, {60, "NEW CHALLENGES IN: 2M"},
        {45, "NEW CHALLENGES IN: 45S"},     {-3, "NEW CHALLENGES IN: 0S"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(WorldMapStatusText::CountdownText(seconds), text) << seconds;
}

class WorldMapStatusLine : public GameFixture {
protected:
    // The backend is chosen in the constructor, after the base has built its options and before a
    // test calls Start.
    WorldMapStatusLine() { options.game.backend = Options::Backend::Embedded; }

    // Waits for NewGame first because LeaveMap returns right after its tap, so the two can be
    // called one after the other.
    void OpenMap() { Do("until targets has NewGame 15\ntap object NewGame\nuntil mapPins has \"Arcade\" 8"); }
    void LeaveMap() { Do("tap object \"Back Button\""); }
};

TEST_F(WorldMapStatusLine, RemindsOnceADayOfTheRhythmAndCountsDownTheLastTwoHours) {
    Start("Title");
    Do("skip-onboarding");
    OpenMap();
    Do("until text \"NEW CHALLENGES EVERY 4 HOURS\" 10\nuntil gone \"NEW CHALLENGES\" 6");
    LeaveMap();
    OpenMap();
    // The same day's second visit must show neither form of the message, as both begin with these
    // words.
    Do("wait 4\nexpect texts lacks \"NEW CHALLENGES\"");
    LeaveMap();
    // Half past two: the challenges change at four.
    Clock::Advance(2.5 * 3600);
    OpenMap();
    // From half past two to four is an hour and a half, but opening the map takes a few seconds,
    // which brings the minutes down to 29.
    Do("until text \"NEW CHALLENGES IN: 1H 29M\" 10");
}

TEST_F(WorldMapStatusLine, SaysNothingWithoutTheOnlineServices) {
    // Replaces the constructor's choice, which works because the game has not been started yet.
    options.game.backend = Options::Backend::Off;
    Start("Title");
    Do("skip-onboarding");
    OpenMap();
    Do("wait 4\nexpect texts lacks \"NEW CHALLENGES\"\nexpect texts lacks \"SERVER\"");
}

}  // namespace
}  // namespace velo
