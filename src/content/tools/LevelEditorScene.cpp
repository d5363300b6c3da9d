/*
 * Sets up a scene for making and riding fixed courses, seen from a camera that flies high over the
 * road. The builder adds the highway, traffic, riders and SavedLevelManager, then a GhostEditor to
 * which each button of the panel is wired. The editor does the work and writes its news to the
 * panel's status line, while the camera script only reads the input and moves its own object.
 */
#include "content/tools/LevelEditorScene.h"

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/player/Riders.h"
#include "content/tools/ToolPanel.h"
#include "content/traffic/Traffic.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/frame/Script.h"
#include "game/replay/SavedLevelManager.h"
#include "game/tools/GhostEditor.h"
#include "game/world/Backgrounds.h"

namespace velo {
namespace {

/// Flies high over the road: Up and Down or the wheel travel along it, Left and Right across.
class FlyOver : public Script {
    void OnStart() override {
        // They follow the game's camera rig, which is not here.
        for (Backgrounds* horizon : World::Current().FindAll<Backgrounds>()) horizon->SetEnabled(false);
    }

    void OnFrame() override {
        // Keys move by time, not by frame: 220 units a second along the road and a quarter of
        // that, 55, across. A frame of 0.02 seconds gives 4.4 and 1.1.
        const float travel = 220 * Time::Delta();
        if (Input::KeyHeld(Key::Up)) z_ += travel;
        if (Input::KeyHeld(Key::Down)) z_ -= travel;
        if (Input::KeyHeld(Key::Right)) x_ += travel / 4;
        if (Input::KeyHeld(Key::Left)) x_ -= travel / 4;
        // The wheel is not scaled by the frame time; a reading of 1 moves 60 units at once.
        z_ += 60 * Input::Wheel();
        // The road stands right of the panel.
        Owner().SetPosition({x_ + 22, 30, z_ - 30});
        Owner().LookAt({x_ - 12, 0, z_ + 30});
    }

    // The point flown over, not the camera's own place; OnFrame adds the offsets anew each time,
    // so they don't build up.
    float x_ = 0, z_ = 60;
};

void BuildLevelEditor(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddTraffic(scene);
    AddRiders(scene);
    scene.AddWith<SavedLevelManager>("Saved Level Manager");

    Object& camera = scene.Add("Camera");
    camera.SetTag("MainCamera");
    camera.Add<Camera>().farClip = 3000;
    camera.Add<FlyOver>();

    auto& editor = scene.AddWith<GhostEditor>("Level Editor");
    editor.trafficStartTransform = scene.Add("Traffic Start", {0, 0, 80});
    const ToolPanel panel = AddToolPanel(scene, "LEVEL EDITOR", 8);
    // The editor shares the panel's label, so its messages appear above the buttons that caused
    // them.
    editor.statusText = panel.status;
    const Ref<GhostEditor> tool = editor;
    AddTool(panel, "HIGHWAY", [tool] { tool->GenerateRandomHighway(); });
    AddTool(panel, "TRAFFIC", [tool] { tool->GenerateRandomTraffic(); });
    AddTool(panel, "HAZARDS", [tool] { tool->GenerateRandomHazards(); });
    AddTool(panel, "SAVE", [tool] { tool->SaveGhost(); });
    AddTool(panel, "LOAD", [tool] { tool->LoadGhost(); });
    AddTool(panel, "RIDE", [tool] { tool->RideLevel(); });
    AddTool(panel, "CLEAR", [tool] { tool->Clear(); });
    AddTool(panel, "REMOVE RIDERS", [tool] { tool->ClearPlayer(); });
}

}  // namespace

void RegisterLevelEditorScene() { RegisterScene("Level Editor", BuildLevelEditor); }

}  // namespace velo
