/*
 * Checks how managers are found, created and kept across scenes, how launches are told apart by
 * date, and how platform adjusters act. The manager tests share one small template and look the
 * manager up afresh after each change to the world. The clock is shared by the whole process, so
 * the test that sets it also puts it back.
 */
#include "game/frame/GlobalManager.h"
#include "game/frame/PlatformAdjusters.h"
#include "game/frame/SingletonScript.h"
#include "platform/system/Clock.h"
#include "platform/system/Folders.h"
#include "platform/system/Preferences.h"
#include "support/WorldFixture.h"

namespace velo {

class WeatherManager : public SingletonScript<WeatherManager> {};

namespace {

using testing::ElementsAre;
using Managers = WorldFixture;

const Template kWeather{"Weather", [](Object& root) { root.Add<WeatherManager>(); }};

// Exists asks for at least one, while i() needs exactly one and logs an error both for none and
// for several. Exists itself adds nothing to the log.
TEST_F(Managers, AreFoundOnlyWhenThereIsExactlyOne) {
    EXPECT_FALSE(WeatherManager::Exists());
    EXPECT_FALSE(WeatherManager::i());
    Object& first = Instantiate(kWeather);
    Object& second = Instantiate(kWeather);
    EXPECT_TRUE(WeatherManager::Exists());
    EXPECT_FALSE(WeatherManager::i());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("There is no WeatherManager in this scene!",
                                              "More than one WeatherManager is in the scene!"));

    // An inactive manager is not counted, so the first is now the only one.
    second.SetActive(false);
    EXPECT_EQ(&WeatherManager::i()->Owner(), &first);
    world.LoadSceneNow("Next", [](Scene& scene) { scene.Add(kWeather); });
    EXPECT_EQ(WeatherManager::i()->Owner().Name(), "Weather");
}

TEST_F(Managers, InstantiateIfNotPresentMakesOneCopy) {
    const Object& made = Script::InstantiateIfNotPresent(kWeather);
    EXPECT_EQ(made.Name(), "Weather *");
    // Comparing addresses shows that the second call returns the first copy and makes no other.
    EXPECT_EQ(&Script::InstantiateIfNotPresent(kWeather), &made);
}

TEST_F(Managers, TheFirstRootKeepsItsManagersAndMarksTheLaunch) {
    const TemporaryFolder folder;
    const Preferences preferences(folder.Location() / "preferences");
    const SceneBuilder build = [](Scene& scene) { scene.AddWith<GlobalManager>("Root").general = {{}, kWeather}; };
    world.LoadSceneNow("First", build);
    // Held across the next load to show that the manager outlives its scene.
    const Ref<WeatherManager> weather = WeatherManager::i();
    world.LoadSceneNow("Second", build);
    RunFrames(1);
    // One root and one weather manager: the second scene's own root is gone after a frame.
    EXPECT_EQ(world.ObjectCount(), 2u);
    EXPECT_EQ(weather->Owner().Name(), "Weather");

    Clock::Set(DateTime::Parse("2027-01-02"));
    world.SetPaused(false);
    EXPECT_TRUE(Utilityx::FirstLaunch());
    world.SetPaused(true);
    EXPECT_FALSE(Utilityx::FirstLaunch() || Utilityx::FirstLaunchOfTheDay());
    EXPECT_EQ(preferences.GetInt("LastLaunchDate"), 2030);
    // A day in seconds, which moves the clock to the next date.
    Clock::Advance(86400);
    EXPECT_TRUE(Utilityx::FirstLaunchOfTheDay());
    Clock::Set({});
}

TEST_F(Managers, PlatformAdjustersActOnceAndLeave) {
    const Object& object = Instantiate({"Sign", [](Object& root) {
                                            for (const char* name : {"android", "iPhone, Android"}) {
                                                auto& adjuster = root.Add<PlatformOffset>();
                                                adjuster.platformName = name;
                                                adjuster.offset = kUp;
                                            }
                                            root.Add<PlatformRemover>();
                                            root.Add<PlatformDisabler>().useOnAndroid = false;
                                        }});
    RunFrames(1);
    // The two offsets move the sign by kUp in total, not by twice that.
    EXPECT_EQ(object.Position(), kUp);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(object.Get<PlatformAdjuster>());
}

}  // namespace
}  // namespace velo
