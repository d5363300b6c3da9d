/*
 * Registers two developer scenes, each built by its own function when it is loaded. The player's
 * scene puts a rider before a list of camera placements and drives a PlayerWorkshop from two tool
 * panels, one for items and views and one for moves. The buttons hold a Ref to that workshop and
 * call it on each press, and those that change an item or the view then refresh the status text.
 * The store's scene adds a workshop object and the inventory strip to the menu's surroundings.
 */
#include "content/tools/WorkshopScenes.h"

#include <fmt/format.h>

#include "content/player/Riders.h"
#include "content/riders/RiderModels.h"
#include "content/tools/MenuSurroundings.h"
#include "content/tools/StoreInventoryPanel.h"
#include "content/tools/ToolPanel.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/rider/CharacterManager.h"
#include "game/tools/PlayerWorkshop.h"
#include "game/tools/TestWorkshops.h"

namespace velo {
namespace {

/// A placement of the camera, looking from `from` at `at`.
Ref<Object> AddView(Object& parent, std::string name, Vec3 from, Vec3 at) {
    // The placement is an empty child that carries just a position and a direction, so a camera
    // can take its pose from it.
    Object& view = parent.AddChild(std::move(name), from);
    view.LookAt(at);
    return view;
}

// The studio comes first because it supplies the camera that the workshop is given. The riders and
// the ragdoll managers are in place before the workshop object is added.
void BuildPlayerWorkshop(Scene& scene) {
    Camera& camera = AddStudio(scene);
    AddRiders(scene);
    AddRagdollManagers(scene);
    Object& root = scene.Add("Player Workshop");
    auto& workshop = root.Add<PlayerWorkshop>();
    workshop.mainCamera = camera;
    workshop.playerSpawnTrans = root.AddChild("Spawn");
    // The rider faces -z. The fourth placement is the rider's own eyes.
    workshop.cameraViews = {
        AddView(root, "Front Quarter", {-3.4f, 1.6f, -4.2f}, {0, 0.9f, 0}),
        AddView(root, "Side", {-5.2f, 1.2f, 0}, {0, 0.9f, 0}),
        AddView(root, "Rear", {1.4f, 1.8f, 5}, {0, 0.9f, 0}),
        AddView(root, "First Person", {0, 1.55f, 0.25f}, {0, 1.1f, -6}),
        AddView(root, "Close", {-1.6f, 1.2f, -1.6f}, {0, 1.1f, 0}),
    };
    // An index into the list above, here "Front Quarter". kFirstPersonView, used next, is an index
    // as well: a placement inserted ahead of "First Person" would put the head-following component
    // on the wrong view unless the constant moves too.
    workshop.defaultView = 0;
    // The rider's own eyes, wherever the rider's head goes.
    workshop.cameraViews[PlayerWorkshop::kFirstPersonView]->Add<FirstPersonWorkshopCamera>();

    const Ref<PlayerWorkshop> bench = workshop;
    // Nine rows: seven kinds of item, then VIEW and RESPAWN.
    const ToolPanel items = AddToolPanel(scene, "PLAYER WORKSHOP", 9);
    const Ref<Label> status = items.status;
    // Reads the loadout at the moment of the press, so it has to run after the change it reports.
    // Views count from 0 in the code and from 1 on the panel: view 0 reads "view 1".
    const auto show = [bench, status] {
        const CharacterManager& loadout = *CharacterManager::i();
        status->SetText(fmt::format("{} on the {}; view {}", loadout.GetSelectedCharacterBase(),
                                    loadout.GetSelectedMotorcycleBase(), bench->CurrentView() + 1));
    };
    const std::pair<const char*, StoreItemType> kinds[] = {
        {"NEXT RIDER", StoreItemType::Character}, {"NEXT OUTFIT", StoreItemType::Outfit},
        {"NEXT HELMET", StoreItemType::Helmet},   {"NEXT BIKE", StoreItemType::Motorcycle},
        {"NEXT PAINT", StoreItemType::PaintJob},  {"NEXT ENGINE", StoreItemType::Engine},
        {"NEXT WHEELS", StoreItemType::Wheels},
    };
    // The table is gone once the scene is built, so each action keeps its own copy of the item
    // type.
    for (const auto& [caption, type] : kinds) {
        AddTool(items, caption, [bench, show, kind = type] {
            bench->NextItem(kind);
            show();
        });
    }
    // The view is part of the status text, so this button refreshes it just as the item buttons
    // do.
    AddTool(items, "VIEW", [bench, show] {
        bench->ChangeView();
        show();
    });
    // A respawn leaves the selection and the view to the workshop, so the status text is not
    // rewritten here.
    AddTool(items, "RESPAWN", [bench] { bench->RespawnCharacter(); });
    items.status.SetText("Every item and every move");

    // The second panel goes to the top right, because nineteen buttons in one column would leave
    // each less than 19 high. Its ten rows match the ten moves below, and its status text stays as
    // it is set here.
    const ToolPanel moves = AddToolPanel(scene, "MOVES", 10, true);
    moves.status.SetText("Taunts, leans and a crash");
    AddTool(moves, "WHEELIE", [bench] { bench->TauntWheelie(); });
    AddTool(moves, "TAUNT", [bench] { bench->Taunt(1); });
    AddTool(moves, "GESTURE", [bench] { bench->Taunt(2); });
    AddTool(moves, "STAND", [bench] { bench->IdleStand(); });
    AddTool(moves, "LEAN DRIVE", [bench] { bench->StartOrStopTitleDriving(); });
    AddTool(moves, "TURN MAX", [bench] { bench->TurnMax(); });
    AddTool(moves, "IK", [bench] { bench->ToggleIK(); });
    AddTool(moves, "ACCELERATE", [bench] { bench->Accelerate(); });
    AddTool(moves, "BRAKE", [bench] { bench->Brake(); });
    AddTool(moves, "CRASH", [bench] { bench->Crash(); });
}

// The surroundings are built before the strip, whose canvas is meant to lie over the store's.
void BuildStoreWorkshop(Scene& scene) {
    AddMenuSurroundings(scene);
    scene.Add("Store Workshop").Add<StoreWorkshop>();
    AddStoreInventoryPanel(scene);
}

}  // namespace

// These names are the keys the scenes are loaded by, so they have to stay the same wherever a
// scene is asked for.
void RegisterWorkshopScenes() {
    RegisterScene("Player Workshop", BuildPlayerWorkshop);
    RegisterScene("Store Workshop", BuildStoreWorkshop);
}

}  // namespace velo
