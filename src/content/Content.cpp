/*
 * Fills the resource table at one go by calling the registration function of each group of
 * content: sprites, settings, dialogs, sounds, models, scenes and tools. The calls pass nothing to
 * each other, so whatever one relies on from another goes through state that they share.
 */
#include "content/Content.h"

#include "content/bikes/BikeDesign.h"
#include "content/frame/GameSettingsAsset.h"
#include "content/highway/Highways.h"
#include "content/player/Riders.h"
#include "content/presentation/SoundManagers.h"
#include "content/riders/RiderModels.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/StartUpScenes.h"
#include "content/scenes/TitleScene.h"
#include "content/screens/SettingsPanel.h"
#include "content/store/BundleDialogs.h"
#include "content/title/OnlineScoresDialog.h"
#include "content/tools/DebugScreen.h"
#include "content/tools/DisplayMotorcycleScene.h"
#include "content/tools/DrivingScenes.h"
#include "content/tools/HighwayPickerScene.h"
#include "content/tools/LaunchScenes.h"
#include "content/tools/LeaderboardScenes.h"
#include "content/tools/LevelEditorScene.h"
#include "content/tools/LinkScenes.h"
#include "content/tools/MapScenes.h"
#include "content/tools/ResultPanelsScene.h"
#include "content/tools/ScriptedDrivingScene.h"
#include "content/tools/SmallToolScenes.h"
#include "content/tools/UIWorkshopScene.h"
#include "content/tools/WorkshopScenes.h"
#include "content/traffic/Vehicles.h"
#include "content/ui/AdPlaceholders.h"
#include "content/ui/Dialogs.h"
#include "content/ui/ReviewDialogs.h"
#include "content/workshop/EngineShowcase.h"
#include "content/workshop/PhysicsShowcase.h"
#include "content/workshop/RiderShowcase.h"
#include "content/workshop/StyleSheet.h"
#include "content/workshop/TrafficShowcase.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

namespace velo {

// A new group needs both its header above and its call here, because nothing in this function
// discovers content by itself. It has to run before kFirstScene is loaded, as that scene is looked
// up by name.
void RegisterContent() {
    RegisterSprites();
    RegisterGameSettings();
    RegisterDialogs();
    RegisterBundleDialogs();
    RegisterAdPlaceholders();
    RegisterReviewDialogs();
    RegisterSettingsDialog();
    RegisterVoices();
    RegisterEngineSounds();
    RegisterEngineShowcase();
    RegisterHighways();
    RegisterVehicles();
    RegisterRiderModels();
    RegisterBikeModels();
    RegisterRiderShowcase();
    RegisterTrafficShowcase();
    RegisterWarningScene();
    RegisterWhatsNewScene();
    RegisterIntroScene();
    RegisterGameScene();
    RegisterTitleScene();
    RegisterOnlineScoresDialog();
    RegisterPhysicsShowcase();
    RegisterStyleSheet();
    // The debug screen, level editor and other tools are entered along with the game, with no
    // build switch around them here.
    RegisterDebugScene();
    RegisterLevelEditorScene();
    RegisterLaunchScenes();
    RegisterDrivingScenes();
    RegisterSmallToolScenes();
    RegisterScriptedDrivingScene();
    RegisterResultPanelsScene();
    RegisterHighwayPickerScene();
    RegisterLeaderboardScenes();
    RegisterUIWorkshopScene();
    RegisterMapScenes();
    RegisterWorkshopScenes();
    RegisterDisplayMotorcycleScene();
    RegisterLinkScenes();
    // The builder ignores the scene that it is given, so loading "Empty" adds nothing. It is small
    // enough to be registered in place and needs no header.
    RegisterScene("Empty", [](Scene&) {});
}

}  // namespace velo
