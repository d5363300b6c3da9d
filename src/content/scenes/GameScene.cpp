/*
 * Assembles the scene in which a run is ridden, from the road and its traffic to the riders,
 * screens, scoring and managers. BuildGameScene sets the order and the helpers above it wire up
 * the parts that need settings of their own. Most steps share nothing but the scene; the
 * exceptions are the interface panel, which is handed to the screens built on it, and the camera
 * rig, which is handed on within AddCameras.
 */
#include "content/scenes/GameScene.h"

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/map/WorldMapScene.h"
#include "content/player/RiderLabels.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/presentation/CutScenes.h"
#include "content/presentation/Photography.h"
#include "content/riders/RiderModels.h"
#include "content/screens/EndScreen.h"
#include "content/screens/GhostDownloadStatus.h"
#include "content/screens/MatchEndScreen.h"
#include "content/screens/VersusSet.h"
#include "content/store/Store.h"
#include "content/traffic/Traffic.h"
#include "content/ui/FloatingTexts.h"
#include "content/ui/Hud.h"
#include "content/ui/Interface.h"
#include "content/ui/PauseMenu.h"
#include "content/ui/Tutorial.h"
#include "engine/audio/AudioSource.h"
#include "game/frame/GameManager.h"
#include "game/frame/PauseManager.h"
#include "game/frame/SlowMoManager.h"
#include "game/replay/SavedLevelManager.h"
#include "game/scoring/ChainManager.h"
#include "game/scoring/MedicalBillManager.h"
#include "game/scoring/ScoreManager.h"

namespace velo {
namespace {

// Sets just the clip and the loop, and leaves the volume and the way it starts at the source's
// defaults. The source is returned so that a manager can keep hold of it.
AudioSource& AddSource(Object& object, std::string_view clip, bool loop) {
    auto& source = object.Add<AudioSource>();
    source.SetClip(AudioClip::Named(clip));
    source.loop = loop;
    return source;
}

void AddRunFlow(Scene& scene) {
    // Made first because the pause menu and the ambience below both need its object.
    auto& game = scene.AddWith<GameManager>("Game Manager");
    game.gameSettings = GameSettings::Shipped();
    game.playerStartTransform = scene.Add("Player Start", {0, 0, 80});
    // Half a turn about the vertical, the same facing that the title scene gives its rider with
    // LookRotation(-kForward).
    game.playerStartTransform->SetLocalEuler({0, 180, 0});
    game.boostCrumb = {AudioClip::Named("run/surge"), 0.45f};
    game.wooshCrumb = {AudioClip::Named("run/woosh"), 0.7f};
    game.endGameMultiplayerCrumb = {AudioClip::Named("ui/stamp")};
    // The ambience loops for as long as it plays, while the slow-motion sound below runs through
    // once.
    game.highwayAmbientObj = AddSource(game.Owner(), "run/ambience", true);
    game.endGameFloatingTextPrefab = CrashTextTemplate();
    game.fugitiveStartClips = {AudioClip::Named("run/pull-over"), AudioClip::Named("run/all-units")};

    scene.AddWith<PauseManager>("Pause Manager");
    AddPauseMenu(scene, game.Owner());
    auto& slowMo = scene.AddWith<SlowMoManager>("Slow Motion");
    slowMo.slowMoAudioObj = AddSource(slowMo.Owner(), "run/slow-motion", false);
    scene.AddWith<SavedLevelManager>("Saved Level Manager");
}

void AddScoring(Scene& scene) {
    // The three scoring components sit together on one object, unlike the managers of the run
    // flow, which have an object each.
    Object& scoring = scene.Add("Scoring");
    auto& score = scoring.Add<ScoreManager>();
    score.scoreCrumb = {AudioClip::Named("run/close-call"), 0.7f};
    score.perfectScoreCrumb = {AudioClip::Named("run/perfect"), 0.8f};
    // The chain takes its settings from GameSettings::Shipped(), as the game manager does, so both
    // work from the same source of tuning.
    scoring.Add<ChainManager>().gameSettings = GameSettings::Shipped();
    auto& bill = scoring.Add<MedicalBillManager>();
    bill.medicalBillItemCrumb = {AudioClip::Named("run/bill-item")};
    bill.medicalBillCrumb = {AudioClip::Named("run/bill-total")};
}

void AddCameras(Scene& scene) {
    // The rig has to exist first: the cut scenes take its views, and the screenshots its camera.
    const CameraRig rig = AddCameraRig(scene);
    AddCutScenes(scene, rig.views);
    AddScreenshots(scene, rig.camera);
    AddRunPhotographers(scene);
}

void BuildGameScene(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddTraffic(scene);
    AddRagdollManagers(scene);
    AddCameras(scene);
    // The end, match end and career screens are built on this panel, so the interface must come
    // before them.
    Object& panel = AddInterface(scene);
    AddEndScreen(panel);
    AddMatchEndScreen(panel);
    AddCareerScreens(panel);
    AddIconStudio(scene);
    AddGhostDownloadStatus(scene);
    AddBackButton(scene);
    AddVersusSet(scene);
    AddHud(scene);
    AddTutorial(scene);
    AddRiders(scene);
    AddRespawnCountdown(scene);
    AddOpponentDistance(scene);
    AddOpponentBanner(scene);
    AddMatchHint(scene);
    AddScoring(scene);
    AddRunFlow(scene);
    AddWorldMap(scene);
}

}  // namespace

// The builder is passed on under the scene's name and not called here.
void RegisterGameScene() { RegisterScene("Game", BuildGameScene); }

}  // namespace velo
