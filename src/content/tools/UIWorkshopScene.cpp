/*
 * Builds one scene that holds the end screen of a run and, on a separate stage, a showcase of
 * newly unlocked items, with a tool panel to move between them. The stage and its overlay are made
 * by their own helpers, and BuildUIWorkshop then wires the tool buttons to them through Refs. The
 * end screen and the showcase share the display, so the buttons that bring one forward hide the
 * other first. Going back to the end screens is done by loading the whole scene again.
 */
#include "content/tools/UIWorkshopScene.h"

#include <fmt/format.h>

#include "content/frame/PersistentRoots.h"
#include "content/highway/HighwayMaterials.h"
#include "content/highway/Highways.h"
#include "content/kit/Solids.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/screens/EndScreen.h"
#include "content/screens/VersusSet.h"
#include "content/store/Store.h"
#include "content/style/Widgets.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Interface.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/screens/EndGameScreen.h"
#include "game/store/NewItemsAvailableScene.h"
#include "game/store/NewItemsAvailableScreen.h"
#include "game/tools/UIWorkshop.h"
#include "platform/system/Folders.h"

namespace velo {
namespace {

using namespace style;

// High above the origin, so that the stage's floor, mounts and camera keep their distance from
// what stands there.
constexpr Vec3 kStage{0, 3000, 0};

/// The stage: a turntable floor, the template of a stand with its three mounts, the stage's camera and its light.
NewItemsAvailableScene& AddShowcase(Scene& scene) {
    Object& root = scene.Add("New Items Stage", kStage);
    auto& stage = root.Add<NewItemsAvailableScene>();
    // Made on the first call and kept, so loading the scene again reuses the mesh instead of
    // building it anew.
    static const MeshPtr floor = (Cylinder(3.2f, 0.2f, 32).Move({0, -0.2f, 0}).Paint(Rgb(0x2A2F3A)) +
                                  Cylinder(3.4f, 0.12f, 32).Move({0, -0.26f, 0}).Paint(Rgb(0xFF5A1F)))
                                     .Finish();
    root.AddChild("Floor").Add<MeshRenderer>(floor, SceneryMaterial());

    // A name and a builder, not a finished object: the mounts come into being when a stand is made
    // from it. The builder captures nothing, so it can safely outlive this function. It has to
    // fill in the three mounts itself; the helmet's is raised by 0.9 and scaled by three.
    stage.itemDisplay = {"Display", [](Object& stand) {
                             auto& display = stand.Add<ItemDisplay>();
                             display.bikeTrans = stand.AddChild("Bike Mount");
                             display.bikeTrans->SetLocalEuler({0, -35, 0});
                             display.characterTrans = stand.AddChild("Rider Mount");
                             display.characterTrans->SetLocalEuler({0, -20, 0});
                             display.helmetTrans = stand.AddChild("Helmet Mount", {0, 0.9f, 0});
                             display.helmetTrans->SetLocalScale({3, 3, 3});
                             display.helmetTrans->SetLocalEuler({0, -30, 0});
                         }};
    // The stage's root stands at this same point. Taking both from kStage keeps them together when
    // the stage is moved.
    stage.displayStartPos = kStage;

    // Relative to the root, so the camera ends up at a height of 3001.4, 4.6 back from the middle
    // of the floor.
    Object& eye = root.AddChild("Stage Camera", {0, 1.4f, -4.6f});
    eye.SetLocalEuler({8, 0, 0});
    stage.camera = eye.Add<Camera>();
    Object& lamp = root.AddChild("Stage Light");
    lamp.SetWorldEuler({40, -30, 0});
    stage.light = lamp.Add<Light>();
    return stage;
}

/// The overlay of the showcase, along the bottom of the screen.
NewItemsAvailableScreen& AddShowcaseOverlay(Object& safeArea) {
    // The header, the subheader and the icon are centred 160 to the right of the middle, and the
    // arrows stand 180 to either side of that line, at -20 and 340. Shift one and the others have
    // to follow.
    Object& root = AddRect(safeArea, "New Items Screen", Filling());
    auto& overlay = root.Add<NewItemsAvailableScreen>();
    AddLabel(root, "Header", At(anchor::kTop, {160, -24}, {700, 60}), "NEW IN THE STORE", HeadingText(48));
    overlay.subheaderText = AddLabel(root, "Subheader", At(anchor::kTop, {160, -84}, {700, 40}), {}, BodyText(30));
    Object& plate = AddPanel(root, "Icon Plate", At(anchor::kBottom, {160, 24}, {140, 140}));
    overlay.icon = AddIcon(plate, "Icon", Filling({14, 14}), "icons/box");
    // The presses come long after this function has returned, so the handlers hold a Ref by value
    // and not the local reference.
    const Ref<NewItemsAvailableScreen> screen = overlay;
    overlay.leftButton = AddIconButton(root, "Previous", At(anchor::kBottom, {-20, 64}, {90, 64}), "icons/arrow-left");
    overlay.leftButton->clickEvent.Connect([screen] { screen->PrevItemPressed(); });
    overlay.rightButton = AddIconButton(root, "Next", At(anchor::kBottom, {340, 64}, {90, 64}), "icons/arrow-right");
    overlay.rightButton->clickEvent.Connect([screen] { screen->NextItemPressed(); });
    AddButton(root, "Map", At(anchor::kBottomRight, {-24, 110}, {220, 72}), "MAP", Tone::Secondary, "icons/map")
        .clickEvent.Connect([screen] { screen->MapPressed(); });
    AddButton(root, "Store", At(anchor::kBottomRight, {-24, 24}, {220, 72}), "STORE", Tone::Accent, "icons/store")
        .clickEvent.Connect([screen] { screen->StorePressed(); });
    return overlay;
}

// The order matters: the interface comes before the end screen and the overlay, which are built
// inside its safe area, and the end screen comes before the lookup by name further down.
void BuildUIWorkshop(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddRiders(scene);
    AddCameraRig(scene);
    AddVersusSet(scene);
    Object& safeArea = AddInterface(scene);
    AddEndScreen(safeArea);
    NewItemsAvailableScene& showcase = AddShowcase(scene);
    AddIconStudio(scene);
    AddShowcaseOverlay(safeArea);
    scene.Add("Workshop").Add<UIWorkshop>();
    scene.Add("Screenshot Settings").Add<CaptureScreenshot>();
    auto& icons = scene.Add("Icon Camera").Add<IconTest>();
    // Beside the player's other pictures rather than wherever the game was started from.
    icons.folder = Folders::Data().string();

    // Five is the number of AddTool calls below. It sizes the panel and the rows, so change it
    // along with them.
    const ToolPanel panel = AddToolPanel(scene, "UI WORKSHOP", 5);
    panel.status.SetText("A run against a ghost, ended");
    const Ref<Label> status = panel.status;
    const Ref<NewItemsAvailableScene> stage = showcase;
    // Found by the name "End Screen", so this line depends on AddEndScreen having run and on the
    // name staying the same.
    const Ref<EndGameScreen> screen = safeArea.Child("End Screen")->Get<EndGameScreen>();
    const Ref<IconTest> camera = icons;
    // Shared, because the action outlives this function and has to remember the level between
    // presses. It starts at 0, so the first press tries level 1.
    auto level = std::make_shared<int>(0);
    // Each press shows the next unlock level that puts something new on sale.
    AddTool(panel, "NEW ITEMS", [=] {
        // Levels run from 1 to 50 and wrap: 49 gives 50, and 50 gives 1. Sixty tries go through
        // all fifty, so the search ends even if no level has anything to show; the level it
        // stopped at is then shown anyway.
        for (int tries = 0; tries < 60; ++tries) {
            *level = *level % 50 + 1;
            if (!NewItemsAvailableScene::GetItemsToShow(*level).empty()) break;
        }
        // Hidden before the stage is shown, as the two would otherwise compete for the same
        // screen.
        screen->Hide();
        stage->Show(*level);
        status->SetText(fmt::format("New at unlock level {}; the arrow keys step through", *level));
    });
    AddTool(panel, "NEXT ITEM", [=] { stage->NextItem(1); });
    AddTool(panel, "HIDE ITEMS", [=] {
        stage->Hide();
        status->SetText("The showcase is hidden");
    });
    AddTool(panel, "ICON PNG", [=] {
        camera->SavePng();
        status->SetText("Writing a picture four times the screen's size");
    });
    AddTool(panel, "END SCREENS", [=] {
        stage->Hide();
        // The name has to match the one given to RegisterScene. The scene is built afresh, so the
        // level count starts from 0 again.
        World::Current().LoadScene("UI Workshop");
    });
}

}  // namespace

void RegisterUIWorkshopScene() { RegisterScene("UI Workshop", BuildUIWorkshop); }

}  // namespace velo
