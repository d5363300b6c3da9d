/*
 * Exercises the title screen through the running game: its menu, score list, loadout display,
 * moving road, dialogs and the motorcycles on show. OpenMenu starts the scene and waits until Quit
 * can be tapped and the menu has settled; tests that need an earlier moment call Start themselves.
 * Input goes in through driver scripts or raw pixels, while managers reached through i() set up
 * state and are read back afterwards. The last test needs no game, as it calls a static formatter
 * directly.
 */
#include "content/rider/Roster.h"
#include "content/riders/DisplayMotorcycle.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/frame/GameSetup.h"
#include "game/persistence/SettingsManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/VOManager.h"
#include "game/replay/MultiplayerManager.h"
#include "game/rider/Bike.h"
#include "game/rider/BikeLight.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/scoring/LocalHighScoreManager.h"
#include "game/screens/AnimatedMotorcycle.h"
#include "game/screens/EndGameMotorcycle.h"
#include "game/screens/TitleManager.h"
#include "game/store/CurrencyManager.h"
#include "game/ui/BackButton.h"
#include "game/ui/Dialog.h"
#include "game/ui/DialogManager.h"
#include "game/world/HighwayManager.h"
#include "game/world/HighwaySegment.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

class TitleTest : public GameFixture {
protected:
    void OpenMenu() {
        Start("Title");
        Do("skip-onboarding\nuntil targets has Quit 10\nwait 1");
    }

    // Projects an object's present world position through the main camera, so the pixel is out of
    // date once the object moves. The object must exist, since the result of Find is used at once.
    static Vec2 PixelOf(const char* name) {
        return GameCamera::i()->MainCamera()->WorldToScreenPoint(World::Current().Find(name)->Position());
    }
};

TEST_F(TitleTest, ScoresOpenedEarlyListTheBestFirstAndLetTheMenuFinishAppearing) {
    Start("Title");
    // Reported lowest first, so 1,250 standing at the top of the list proves that the scores are
    // sorted.
    for (const int score : {40, 1250}) LocalHighScoreManager::i()->ReportScore("Ada", score, "", "ARCADE_SCORE");
    Do("until targets has LocalScores 10\ntap object LocalScores\nwait 1\nexpect texts lacks \"No scores\"");
    std::vector<std::string> listed;
    for (const Label* label : World::Current().Find("Rows")->GetAllInChildren<Label>()) listed.push_back(label->Text());
    EXPECT_THAT(listed, testing::ElementsAre("1", "Ada", "1,250 pts", "2", "Ada", "40 pts"));

    // A tap on Quit's pixel must not get through while the scores are open. After Done, Quit has
    // to be tappable within 0.2 seconds, which shows that the menu went on appearing behind the
    // list.
    driver->Tap(PixelOf("Quit"));
    Do("wait 0.2\nexpect quit == false\ntap object \"Done Button\"\nuntil targets has Quit 0.2");
}

TEST_F(TitleTest, ARunFromTheMenuIsArcadeWithoutTheLastRunsGoals) {
    OpenMenu();
    // Sets up what a challenge run could leave behind. Starting from the menu has to put Arcade
    // back and empty the level path.
    GameSetup::i().GameType = GameType::ChallengeScore;
    GameSetup::i().LevelFilePath = "gone.zkr";
    Do("tap object NewGame\npan-to \"World Map Pin (Arcade)\"\ntap object \"World Map Pin (Arcade)\"\n"
       "tap text PLAY\nuntil riding\nexpect gameType == Arcade");
    EXPECT_EQ(GameSetup::i().LevelFilePath, "");
}

TEST_F(TitleTest, AMatchEntryWaitsWithTheBackButtonAndBackReturnsToTheMenu) {
    OpenMenu();
    for (const ButtonType entry : {ButtonType::FindMatch, ButtonType::PlayFriend}) {
        // Calls the action directly instead of tapping. The second pass also shows that the first
        // one left the menu usable.
        TitleManager::i()->DoButtonAction(entry);
        EXPECT_TRUE(BackButton::i()->IsVisible());
        Do("until targets lacks Quit 1");
        BackButton::i()->BackButtonPressed();
        Do("until targets has Quit 3");
        EXPECT_FALSE(BackButton::i()->IsVisible());
    }
}

TEST_F(TitleTest, ALoadoutChosenElsewhereShowsAtOnceButNotWhileAMatchIsSetUp) {
    OpenMenu();
    const auto shown = [] { return TitleManager::i()->TitleMotorcycle()->PlayerSpawner(); };
    const auto wearsChoice = [&shown] {
        return shown()->Wears(CharacterManager::i()->GetSelectedCharacter(),
                              CharacterManager::i()->GetSelectedMotorcycle());
    };
    // Every rider and bike in its own parts counts as worn once it is dressed: else each check would dress it anew.
    EXPECT_TRUE(wearsChoice());
    // With a single rider and bike the loops below would change nothing and pass without testing
    // anything.
    ASSERT_GT(CharacterManager::i()->characters.size() * CharacterManager::i()->bikes.size(), 1u);
    for (const auto& character : CharacterManager::i()->characters) {
        // No frame runs between the choice and the check, so the new rider has to be in place when
        // SetCharacter returns.
        CharacterManager::i()->SetCharacter(character->name, "", "", "Hog", "", "", "");
        EXPECT_TRUE(wearsChoice()) << character->name;
    }
    for (const auto& bike : CharacterManager::i()->bikes) {
        CharacterManager::i()->SetCharacter("Hellcat", "", "", bike->name, "", "", "");
        EXPECT_TRUE(wearsChoice()) << bike->name;
        // A bike put under the same rider shows its lamp lit, as the title's first one does.
        const Ref<BikeLight> lamp = TitleManager::i()->TitleMotorcycle()->bike->FrontLights();
        EXPECT_TRUE(lamp && lamp->IsVisible()) << bike->name;
    }
    CharacterManager::i()->SetCharacter("Hellcat", "", "", "Hog", "HogPaintFlames", "HogWheelsDisc", "");
    RunFor(0.1f);
    EXPECT_EQ(shown()->MotorcycleStr(), "Hog");
    EXPECT_EQ(shown()->PaintJobStr(), "HogPaintFlames");
    EXPECT_EQ(shown()->WheelsStr(), "HogWheelsDisc");
    EXPECT_TRUE(wearsChoice());

    // Being connected freezes the shown loadout: the cherry paint is chosen, yet the flames stay
    // on the bike.
    MultiplayerManager::i()->connected = true;
    CharacterManager::i()->SetCharacter("Hellcat", "", "", "Hog", "HogPaintCherry", "", "");
    RunFor(0.1f);
    EXPECT_EQ(shown()->PaintJobStr(), "HogPaintFlames");
}

TEST_F(TitleTest, ArrivingLeavesTheSoundOffAndEscapeQuits) {
    Start("Title");
    SettingsManager::i()->SetAudio(false);
    // The scene is loaded a second time so that the arrival happens with the sound already off.
    World::Current().LoadSceneNow("Title");
    RunFor(1);
    EXPECT_EQ(AudioListener::Volume(), 0);
    Do("key press Escape\nexpect quit == true");
}

TEST_F(TitleTest, TheRoadNeverRunsOutAndAChangeOfHighwayReplacesIt) {
    OpenMenu();
    HighwayManager::i()->SetHighway(1002);
    RunFor(1);
    // By now the former highway must be gone, not merely joined by the new one.
    EXPECT_EQ(World::Current().FindAll<Highway>().size(), 1);
    // Taken after the change, since the reference has to stay valid through the sixty seconds of
    // the loop.
    const Highway& highway = *HighwayManager::i()->Highway();
    for (int second = 0; second < 60; ++second) {
        RunFor(1);
        const float rider = TitleManager::i()->TitleMotorcycle()->Owner().Position().z;
        // At each second the road must reach more than 350 units behind the rider and as far
        // ahead. The first visible segment serves as its rear end.
        ASSERT_GT(rider - highway.VisibleSegmentsList().front()->Owner().Position().z, 350);
        ASSERT_GT(highway.EndTransform()->Position().z - rider, 350);
    }
}

TEST_F(TitleTest, TheNewStoreDialogPaysItsGift) {
    OpenMenu();
    const int before = CurrencyManager::i()->GasCaps();
    // Binds index 0 to an event, by name, on the title manager's object. Tapping COLLECT then has
    // to pay 2500 and close the dialog.
    DialogManager::i()->ShowNewStoreDialog().SetEvent(0, TitleManager::i()->Owner(), "GiveCurrencyAndCloseDialogEvent");
    Do("wait 1\ntap text COLLECT\nuntil gone COLLECT 0.2");
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), before + 2500);
    // Closed at the title, the game keeps it: the dialog is never offered again.
    Start("Title");
    EXPECT_EQ(CurrencyManager::i()->GasCaps(), before + 2500);
}

TEST_F(TitleTest, AHeldTyreBouncesAndKeepsItsSize) {
    OpenMenu();
    const Object& tire = *World::Current().Find("Spare Tire");
    float largest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const Vec2 pixel = PixelOf("Spare Tire");
        // The button is down for frames 0 to 99 and up for the last 50, which gives the tyre time
        // to settle back to exactly 1. The pixel is worked out anew each frame so that the pointer
        // stays on the tyre if it moves.
        driver->Send(MouseEvent{pixel.x, pixel.y, frame < 100});
        driver->Step();
        largest = std::max(largest, tire.LocalScale().x);
    }
    EXPECT_NEAR(largest, 1.5f, 0.01f);
    EXPECT_EQ(tire.LocalScale().x, 1);
}

TEST_F(TitleTest, AnExhibitDoesOneTrickAtATimeAndWeavesNearItsPlace) {
    OpenMenu();
    const Vec3 home{4, 0, 380};
    auto& rider = Instantiate<Player>(CharacterManager::i()->CharacterPrefab(), home, Euler(0, 180, 0));
    rider.PlayerSpawner()->Spawn(CharacterManager::i()->GetSelectedCharacter(),
                                 CharacterManager::i()->GetSelectedMotorcycle());
    auto& clips = rider.mesh->Add<ClipPlayer>();
    // Bare one-second clips are enough, as the test asks just which name is playing.
    for (const char* name : {"whellie", "drift"}) clips.AddClip(std::make_shared<AnimationClip>(name, 1.f));
    auto& exhibit = rider.Owner().Add<AnimatedMotorcycle>();
    exhibit.Taunt(3);
    RunFor(0.5f);
    // Half a second into the drift the one-second clip is still running, so this second taunt has
    // to be ignored.
    exhibit.Taunt(0);
    EXPECT_TRUE(exhibit.DoingTrick() && clips.IsPlaying("drift") && !clips.IsPlaying("whellie"));

    exhibit.StartDriving();
    EXPECT_TRUE(RunUntil([&] { return rider.Owner().Position().z > home.z + 1.9f; }, 13));
    EXPECT_FALSE(exhibit.DoingTrick());
    // Stopping must bring the rider back to its place exactly, not just near it, within a second.
    exhibit.StopDriving(true);
    RunFor(1);
    EXPECT_EQ(rider.Owner().Position(), home);
}

TEST_F(TitleTest, AResultsRiderRocksOverItsIdleAndTauntsInItsOwnVoiceOrNotAtAll) {
    OpenMenu();
    const CharacterInfo& hellcat = *RiderRoster()[1];
    auto [display, rider, helmet] = AddDisplayMotorcycle(NewObject("Stage"), hellcat, *BikeRoster()[0]);
    ClipPlayer& clips = *display.animationTarget;
    const Object& body = *display.Owner().Child("Body");
    clips.Play("idle-cheer");
    RunFor(0.4f);
    // The cheer plays along with the idle loop instead of replacing it, and lifts the body while
    // it lasts.
    EXPECT_TRUE(clips.IsPlaying("idle-loop") && clips.IsPlaying("idle-cheer"));
    EXPECT_GT(body.LocalPosition().y, 0.04f);
    RunFor(1.3f);
    // About 1.7 seconds in, the cheer has ended by itself and the body, above 0.04 before, has
    // sunk back.
    EXPECT_FALSE(clips.IsPlaying("idle-cheer"));
    EXPECT_LT(body.LocalPosition().y, 0.02f);

    // Counts the sources now sounding in the whole scene. The checks compare it with an earlier
    // count, so sounds that were already playing do not matter.
    const auto speaking = [] {
        return std::ranges::count_if(World::Current().FindAll<AudioSource>(),
                                     [](const AudioSource* source) { return source->IsPlaying(); });
    };
    const auto before = speaking();
    // A name with no rider behind it must leave the taunt silent rather than borrow another
    // rider's voice.
    display.characterID = "Nobody";
    display.TauntWithVO();
    RunFor(0.1f);
    EXPECT_EQ(speaking(), before);
    display.characterID = hellcat.name;
    // The voice is loaded before the taunt; with it in place exactly one more source plays.
    VOManager::i()->LoadCharacterVO(hellcat.name);
    display.TauntWithVO();
    RunFor(0.1f);
    EXPECT_EQ(speaking(), before + 1);
}

TEST(TitleJsonTest, WritesOneLineWithEveryValueAsText) {
    // Numbers and booleans become quoted text, the nested object keeps its shape and the keys keep
    // their order: b stays ahead of a.
    EXPECT_EQ(TitleManager::FormatJSON(R"({"b": 1, "a": {"on": true, "say": "\"hi"}})"),
              R"({"b":"1","a":{"on":"true","say":"\"hi"}})");
    // Text that is blank or malformed, an array, and an object without members each give an empty
    // string rather than an error.
    for (const char* empty : {"", "{}", "[1]", "{oops"}) EXPECT_EQ(TitleManager::FormatJSON(empty), "");
}

}  // namespace
}  // namespace velo
