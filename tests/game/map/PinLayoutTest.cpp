#include <map>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/TutorialState.h"
#include "game/map/PinScreenRects.h"
#include "game/map/WorldMap.h"
#include "game/map/WorldMapManager.h"
#include "game/map/WorldMapPinGroups.h"
#include "game/map/WorldMapPinUI.h"
#include "game/map/WorldMapUI.h"
#include "game/persistence/ChallengePathSave.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/replay/PlayerChallengeInfo.h"
#include "game/scoring/EventInfo.h"
#include "game/ui/RewardGroup.h"
#include "support/GameFixture.h"
#include "support/MapCamera.h"

namespace velo {
namespace {

using Type = WorldMapPinItemType;

/// Every kind of pin of a full career, on the map that an unpanned opening shows, at the shapes of screen that players
/// have.
class PinLayoutTest : public GameFixture {
protected:
    void SetUp() override {
        Start("Title");
        Do("skip-onboarding\nuntil targets has NewGame 15");
        TutorialState::i().Complete();
        PlayerDataManager::i()->CheckForChallengePathUpdates(true);
        model_ = PlayerDataManager::i()->GetCurrentChallengePaths().at(0);
    }

    /// A path of the map at its second step, so that it shows a won step, the playable one, the steps to come and its
    /// end with the hours left.
    std::string HeldPath(int number) const {
        const std::string name = fmt::format("Challenge Path {}", number);
        const size_t steps = WorldMapManager::i()->mapPointsInfo.GetChallengePathPoints(name).size() - 1;
        ChallengePathSave path = model_;
        path.challengePathName = name;
        path.currentPos = 1;
        path.challenges.clear();
        path.rewards.clear();
        for (size_t step = 0; step < steps; ++step) {
            path.challenges.push_back(model_.challenges[step % model_.challenges.size()]);
            path.rewards.push_back(model_.rewards.front());
        }
        path.rewards.push_back(model_.rewards.back());
        return path.ToString();
    }

    static void AddFreePin(MapPin pin) { WorldMapManager::i()->AddItem(std::move(pin), true); }

    /// Two paths in two regions, the multi-run goal and the Arcade pin from the save, and the pins that the save does
    /// not hold offline: a map box, a video box, a rival and an event.
    void HoldCareer(int first, int second) {
        PlayerDataManager::i()->GetPlayer().SetChallengePaths({HeldPath(first), HeldPath(second)});
        WorldMapManager::i()->UpdateMap(true);
        for (const Type type : {Type::Reward, Type::OptionalVideoReward}) {
            auto pin = std::make_shared<WorldMapPinItem>();
            pin->type = type;
            pin->reward = StoreItemContainer(CurrencyType::GasCaps, 40);
            AddFreePin(pin);
        }
        auto rival = std::make_shared<PlayerChallengeInfo>();
        rival->playerName = "Rookie-Ray";
        rival->skillLevel = 3;
        auto versus = std::make_shared<WorldMapPinItem>();
        versus->type = Type::PvP;
        versus->playerChallengeInfo = rival;
        versus->reward = StoreItemContainer(CurrencyType::Keys, 2);
        AddFreePin(versus);
        auto event = std::make_shared<EventInfo>();
        event->key = "Layout";
        event->title = "Desert Dash";
        event->targetType = "CLOSE_CALLS";
        event->score = 30;
        event->endTimeUTC = "2027-01-06 10:00:00";
        auto timed = std::make_shared<WorldMapPinItem>();
        timed->type = Type::Event;
        timed->eventInfo = event;
        timed->reward = StoreItemContainer(CurrencyType::GasCaps, 300);
        AddFreePin(timed);
    }

    /// What overlaps: a pin cut by the screen's edge, a pin under a bar or a banner, or a pin's head or caption over
    /// another pin's caption.
    static std::vector<std::string> Clashes() {
        std::vector<PinScreenRects> pins;
        for (const WorldMapPinUI* pin : WorldMapUI::i()->GetMapPins()) {
            if (pin->Visible()) pins.push_back(ScreenRectsOf(*pin));
        }
        const std::vector<Rect> interface = MapInterfaceRects();
        std::vector<std::string> clashes;
        const auto name = [](const PinScreenRects& pin, const Rect& rect) {
            return fmt::format("{} at ({:.3f}, {:.3f})", pin.name, rect.Center().x, rect.Center().y);
        };
        for (const PinScreenRects& pin : pins) {
            // Wholly off the screen is fine: the view did not frame it.
            if (CutByTheEdge(pin)) clashes.push_back(name(pin, pin.head) + " is cut by the edge");
            for (const Rect& part : pin.Drawn()) {
                for (const Rect& shown : interface) {
                    if (Overlap(part, shown)) clashes.push_back(name(pin, part) + " is under a bar or a banner");
                }
                for (const PinScreenRects& other : pins) {
                    if (&other == &pin) continue;
                    for (const Rect& label : other.labels) {
                        if (Overlap(part, label)) clashes.push_back(name(pin, part) + " covers " + name(other, label));
                    }
                }
            }
        }
        return clashes;
    }

    /// Whether the head and captions of the pin stand wholly on the screen and clear of the bars, and what it is not.
    static std::string OnTheScreen(const WorldMapPinUI& pin) {
        for (const Rect& part : ScreenRectsOf(pin).Drawn()) {
            const std::string at = fmt::format("({:.3f}, {:.3f})", part.Center().x, part.Center().y);
            if (glm::any(glm::lessThan(part.Min(), Vec2{0})) || glm::any(glm::greaterThan(part.Max(), Vec2{1})))
                return "cut by the edge or off the screen at " + at;
            for (const Rect& shown : MapInterfaceRects()) {
                if (Overlap(part, shown)) return "under a bar or a banner at " + at;
            }
        }
        return {};
    }

    /// The same for the Arcade pin.
    static std::string ArcadeOnTheScreen() {
        for (const WorldMapPinUI* pin : WorldMapUI::i()->GetMapPins()) {
            if (pin->Visible() && pin->WorldMapPinItem()->type == Type::FreeRide) return OnTheScreen(*pin);
        }
        return "not on the map";
    }

    /// What keeps the view from showing one of the held paths whole: for each, its first step that stands off the
    /// screen, cut by its edge or under the interface. None once one path is shown whole.
    static std::vector<std::string> NoPathWhole() {
        std::map<std::string, std::string> paths;
        for (const WorldMapPinUI* pin : WorldMapUI::i()->GetMapPins()) {
            const MapPin& item = pin->WorldMapPinItem();
            if (!pin->Visible() || !item->OnPath()) continue;
            std::string& fault = paths[item->challengePathName];
            if (fault.empty()) fault = OnTheScreen(*pin);
        }
        std::vector<std::string> faults;
        for (const auto& [path, fault] : paths) {
            if (fault.empty()) return {};
            faults.push_back(path + ": a step " + fault);
        }
        return faults;
    }

    ChallengePathSave model_;
};

TEST_F(PinLayoutTest, EveryPinOfAFullCareerStandsWholeOnTheScreenClearOfTheInterfaceAndOfTheOtherPinsCaptions) {
    for (const char* size : {"600x900", "960x720", "1280x720", "2560x1080"}) {
        Do(fmt::format("resize {}", size));
        for (int first = 1; first <= 20; ++first) {
            // The second path in the region across the map.
            HoldCareer(first, (first + 9) % 20 + 1);
            Do("tap object NewGame\nwait 6");
            ASSERT_TRUE(WorldMap::i()->Visible());
            // Two paths of three steps at least, the multi-run goal, the Arcade pin and the four of their own.
            EXPECT_GE(
                std::ranges::count_if(WorldMapUI::i()->GetMapPins(), [](const auto& pin) { return pin->Visible(); }),
                12)
                << size << ", path " << first;
            for (const std::string& clash : Clashes()) ADD_FAILURE() << size << ", path " << first << ": " << clash;
            // Off the screen is fine for every pin but those of the path that the view frames.
            for (const std::string& fault : NoPathWhole()) ADD_FAILURE() << size << ", path " << first << ": " << fault;
            Do("tap object \"Back Button\"\nuntil targets has NewGame 5");
        }
    }
}

TEST_F(PinLayoutTest, EachPinStandsOnItsPointOfTheLandAtEveryShapeOfScreen) {
    // A screen narrower than 4:3 shows more land above and below the interface, and the pins must stay on their points.
    for (const char* size : {"600x900", "960x720", "2560x1080"}) {
        Do(fmt::format("resize {}", size));
        HoldCareer(3, 12);
        Do("tap object NewGame\nwait 6");
        ASSERT_TRUE(WorldMap::i()->Visible());
        const Camera& camera = *Camera::Main();
        for (const WorldMapPinUI* pin : WorldMapUI::i()->GetMapPins()) {
            if (!pin->Visible() || !pin->MapPoint()) continue;
            const Vec2 point = Vec2{camera.WorldToViewportPoint(pin->MapPoint()->Position())};
            const Rect head = ScreenRectsOf(*pin).head;
            // The head stands on a short stem over its point.
            EXPECT_NEAR(point.x, head.Center().x, head.size.x / 2) << size << ": " << pin->Owner().Name();
            EXPECT_NEAR(point.y, head.Min().y, head.size.y) << size << ": " << pin->Owner().Name();
        }
        Do("tap object \"Back Button\"\nuntil targets has NewGame 5");
    }
}

TEST_F(PinLayoutTest, AMapOpenedFromTheTitleShowsTheArcadePinBesideThePathBeingPlayedOnEveryPath) {
    for (const char* size : {"600x900", "960x720", "1280x720", "2560x1080"}) {
        Do(fmt::format("resize {}", size));
        for (int number = 1; number <= 20; ++number) {
            PlayerDataManager::i()->GetPlayer().SetChallengePaths({HeldPath(number)});
            WorldMapManager::i()->UpdateMap(true);
            Do("tap object NewGame\nwait 6");
            EXPECT_EQ(ArcadeOnTheScreen(), "") << size << ", path " << number << ", Arcade";
            for (const std::string& fault : NoPathWhole())
                ADD_FAILURE() << size << ", path " << number << ": " << fault;
            Do("tap object \"Back Button\"\nuntil targets has NewGame 5");
        }
    }
}

TEST_F(PinLayoutTest, TheArcadePopupsTitleAndSubheaderStandApart) {
    WorldMapManager::i()->UpdateMap(true);
    Do("tap object NewGame\nuntil mapPins has \"Arcade\" 5\nwait 2\ntap object \"World Map Pin (Arcade)\"\n"
       "until text \"Free Ride\" 2");
    const Ref<WorldMapPinUI> arcade = WorldMapUI::i()->ActiveMapPin();
    ASSERT_TRUE(arcade);
    EXPECT_FALSE(
        Overlap(TextScreenFraction(*arcade->popup->headerText), TextScreenFraction(*arcade->popup->subheaderText)));
}

/// The title of an open popup: on the one line of its row, no smaller than the subheader under the row, clear of the
/// reward beside it and inside the popup.
void ExpectTheTitleFits(const WorldMapPinUI& pin) {
    Label& title = *pin.popup->titleText;
    Label& subheader = *pin.popup->subheaderText;
    const auto em = [](Label& label) { return label.Layout().scale * label.Style().size; };
    EXPECT_GE(em(title), em(subheader));
    EXPECT_EQ(title.Layout().lineCount, 1);
    const Rect words = TextScreenFraction(title);
    // The subheader stands under the row, which the title's lines keep inside.
    const Rect row = ScreenFraction(RectTransform::Of(*pin.popup->headerLayoutGroup));
    EXPECT_TRUE(words.Min().y >= row.Min().y && words.Max().y <= row.Max().y) << fmt::format(
        "title {:.3f}..{:.3f}, row {:.3f}..{:.3f}", words.Min().y, words.Max().y, row.Min().y, row.Max().y);
    for (Object* part : pin.popupRewardGroup->Owner().Children()) {
        if (part->ActiveSelf()) {
            EXPECT_FALSE(Overlap(words, ScreenFraction(RectTransform::Of(*part))));
        }
    }
    const Rect panel = ScreenFraction(RectTransform::Of(pin.popup->Owner()));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(words.Min(), panel.Min())) &&
                glm::all(glm::lessThanEqual(words.Max(), panel.Max())));
}

/// Right of the middle, low enough that a popup finds room neither above nor below its pin whole.
constexpr Vec2 kBesideThePin{0.55f, 0.39f};

TEST_F(PinLayoutTest, ANarrowedPopupsTitleStaysNoSmallerThanItsSubheaderAndClearOfItsReward) {
    HoldCareer(19, 20);
    // Whether the popup must narrow there to stand beside its pin: on a wide screen it finds room whole.
    const std::pair<const char*, bool> sizes[] = {{"600x900", true}, {"960x720", true}, {"2560x1080", false}};
    for (const auto& [size, narrowed] : sizes) {
        SCOPED_TRACE(size);
        Do(fmt::format("resize {}\ntap object NewGame\nuntil mapPins has \"Player Challenge\" 5\nwait 2", size));
        ASSERT_TRUE(PutPinPointAt("World Map Pin (Player Challenge)", kBesideThePin));
        Do("wait 0.2\ntap object \"World Map Pin (Player Challenge)\"\nuntil text \"Score more than\" 2\nwait 0.5");
        const Ref<WorldMapPinUI> versus = WorldMapUI::i()->ActiveMapPin();
        ASSERT_TRUE(versus);
        EXPECT_EQ(RectTransform::Of(versus->popup->Owner()).Size().x < 400, narrowed);
        // A name without a space, which could not be broken either.
        ExpectTheTitleFits(*versus);
        Do("tap object \"World Map Pin (Player Challenge)\"\nuntil gone \"Score more than\" 2\n"
           "tap object \"Back Button\"\nuntil targets has NewGame 5");
    }
}

using FreshMapTest = GameFixture;

TEST_F(FreshMapTest, ATitleOfTwoWordsKeepsToOneLineBesideItsPin) {
    Start();
    Do("skip-onboarding\nuntil text \"CLICK OR TAP\"\ntap 0.5 0.2\nuntil targets has NewGame 15");
    for (const char* size : {"600x900", "960x720", "2560x1080"}) {
        SCOPED_TRACE(size);
        Do(fmt::format("resize {}\ntap object NewGame\nuntil mapPins has \"Arcade\" 5\nwait 2", size));
        // The first step of the path: "Riding Basics".
        ASSERT_TRUE(PutPinPointAt("World Map Pin (Challenge Path 19)", kBesideThePin));
        Do("wait 0.2\ntap text \"Riding Basics\"\nuntil text \"Learn to steer\" 2\nwait 0.5");
        const Ref<WorldMapPinUI> basics = WorldMapUI::i()->ActiveMapPin();
        ASSERT_TRUE(basics);
        ExpectTheTitleFits(*basics);
        Do("tap object \"Back Button\"\nuntil targets has NewGame 5");
    }
}

}  // namespace
}  // namespace velo
