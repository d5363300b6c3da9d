/*
 * Drives the camera rig, its shake, vignette and screenshots in a scene without a run, so that
 * only the test moves the camera. Load() builds the scene, and calling it again shows which
 * choices outlast a scene. Views change at once through SetView or over time through
 * TransitionView, whose progress is checked after letting game time pass.
 */
#include "content/frame/PersistentRoots.h"
#include "content/presentation/CameraRig.h"
#include "content/presentation/Photography.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/frame/GameManager.h"
#include "game/persistence/CloudPrefs.h"
#include "game/presentation/CameraShake.h"
#include "game/presentation/EndGameCamera.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/Vignette.h"
#include "game/services/ScreenshotManager.h"
#include "support/GameFixture.h"

namespace velo {
namespace {

using enum CameraViewType;

/// The rig with no run to move it.
class GameCameraTest : public GameFixture {
protected:
    void SetUp() override {
        Start("Empty");
        Load();
    }

    void Load() {
        // The screenshots need the camera that the rig makes, so the rig is built within that
        // call.
        World::Current().LoadSceneNow("Rig", [](Scene& scene) {
            AddPersistentRoots(scene);
            AddScreenshots(scene, AddCameraRig(scene).camera);
            AddRunPhotographers(scene);
        });
        // Fetched after each load, because the rig from before belonged to the scene that was
        // replaced.
        rig = GameCamera::i();
        driver->Step();
    }

    Ref<GameCamera> rig;
};

TEST_F(GameCameraTest, TheRidingViewCyclesAndOutlastsTheScene) {
    EXPECT_EQ(rig->CameraViewType(), Birdseye);
    // The cycle has three views, so five steps from Birdseye end on Third, which the reload below
    // must bring back.
    for (const CameraViewType next : {First, Third, Birdseye, First, Third}) {
        rig->SetNextCameraView();
        EXPECT_EQ(rig->CameraViewType(), next);
    }
    // Ragdoll is not among the riding views: showing it must not replace the remembered choice.
    rig->SetView(CameraViewType::Ragdoll);
    GameManager::endGameEvent.Raise(GameType::Arcade, EndGameType::Crashed);
    Load();
    EXPECT_EQ(rig->CameraViewType(), Third);

    // 99 names no riding view, so the rig falls back to Birdseye.
    CloudPrefs::SetInt("ThirdPersonCamera", 99);
    Load();
    EXPECT_EQ(rig->CameraViewType(), Birdseye);
}

TEST_F(GameCameraTest, ABlendIsLinearAndExactFarDownTheRoad) {
    // At this distance neighbouring floats are 1/128, about 0.008, apart. A move of 0.002 would
    // vanish in them, so the blend has to work in double precision.
    constexpr double kFar = 100000;
    rig->CameraViewForType(TitleMain)->SetPosition({0, 0, kFar});
    rig->CameraViewForType(LookAt)->SetPosition({0, 0, kFar + 0.002});
    rig->SetView(TitleMain);
    rig->TransitionView(LookAt, 1);
    RunFor(0.5f);
    EXPECT_NEAR(rig->Owner().PrecisePosition().z, kFar + 0.001, 0.0001);
    // The old view is reported until the blend ends. Half of its second has passed here; the next
    // 0.55 s carry it past the end.
    EXPECT_EQ(rig->CameraViewType(), TitleMain);
    RunFor(0.55f);
    EXPECT_FALSE(rig->IsTransitioning());
    EXPECT_EQ(rig->CameraViewType(), LookAt);
}

TEST_F(GameCameraTest, AMissingViewChangesNothingAndABlendOfNoLengthIsOverAtOnce) {
    // The rig has no such view, so neither the cut nor the blend may change anything.
    rig->SetView(RigFollower);
    rig->TransitionView(RigFollower, 1);
    EXPECT_FALSE(rig->IsTransitioning());
    EXPECT_EQ(rig->CameraViewType(), Birdseye);
    // No frame runs between this call and the checks, so the view must change within the call
    // itself.
    rig->TransitionView(Third, 0);
    EXPECT_FALSE(rig->IsTransitioning());
    EXPECT_EQ(rig->CameraViewType(), Third);
}

TEST_F(GameCameraTest, AShakeTurnsThePictureALittleAndDiesAway) {
    CameraShake& shake = *rig->CameraShake();
    shake.Add(0.15f);
    driver->Step();
    // For small turns the difference of two unit vectors is about the angle in radians, so this
    // bounds the shake at roughly 1.1 degrees and shows that it is not zero.
    EXPECT_THAT(Length(shake.Owner().Forward() - rig->Owner().Forward()),
                testing::AllOf(testing::Gt(1e-4f), testing::Lt(Radians(1.1f))));
    RunFor(0.25f);
    EXPECT_FALSE(shake.Enabled());
}

TEST_F(GameCameraTest, AVignetteFadesOutFromWhereItHadGot) {
    Vignette& vignette = *Vignette::i();
    const CanvasImage& image = *vignette.GetComponent<CanvasImage>();
    vignette.Show(1);
    // Catches the fade in about halfway. Hiding must go on from that opacity, without first
    // jumping to full or to nothing.
    RunFor(0.15f);
    vignette.Hide(false);
    EXPECT_NEAR(image.color.a, 0.5f, 0.1f);
    EXPECT_TRUE(vignette.IsVisible());
    RunFor(0.25f);
    EXPECT_FALSE(vignette.IsVisible() || vignette.Animating() || image.Enabled());
}

TEST_F(GameCameraTest, OnlyThePictureThatWasTakenIsProcessedAndOnlyAWatchedRunDrawsIt) {
    ScreenshotManager& photos = *ScreenshotManager::i();
    std::vector<std::string> processed;
    const Subscription listener = ScreenshotManager::screenshotProcessedEvent.Subscribe(
        [&](const std::string& name, const TexturePtr&) { processed.push_back(name); });
    EndGameCamera::i()->Show();
    Do("tap object \"Take Picture Button\"");
    photos.ProcessScreenshots();
    EXPECT_THAT(processed, testing::ElementsAre("Crash"));
    EXPECT_TRUE(photos.PlayerTookCrashScreenshot());
    EXPECT_FALSE(photos.GetTexture("Score"));
    // The picture was taken and processed without any graphics being set up, since nobody was
    // expected to look at it.
    EXPECT_FALSE(RenderSystem::Current()->HasGraphics());

    RenderSystem::Current()->pictureExpected = true;
    // A plain green background makes a drawn picture recognisable by a single pixel.
    rig->MainCamera()->clearMode = ClearMode::SolidColor;
    rig->MainCamera()->backgroundColor = Rgb(0x00FF00);
    photos.TakeSceneShot("Score");
    photos.ProcessScreenshots();
    EXPECT_EQ(photos.GetTexture("Score")->Pixels().At(10, 10), Rgb(0x00FF00));
    // A name that leads out of the folder is refused, which the empty path tells.
    EXPECT_TRUE(ScreenshotManager::SaveImage(*photos.GetTexture("Score"), "../escape.png").empty());

    // A new game drops the pictures of the last one.
    GameManager::newGameEvent.Raise(GameType::Arcade, false);
    EXPECT_FALSE(photos.GetTexture("Score"));
}

}  // namespace
}  // namespace velo
