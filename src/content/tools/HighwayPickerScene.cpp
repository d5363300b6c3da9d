/*
 * Builds a test scene where a highway can be picked while a stretch of it lies in view behind the
 * buttons. The picker and the road don't refer to each other: the road script hears of a new pick
 * through the change event of HighwayManager, clears what lies there and lays the road again. The
 * tool panel's buttons act on the picker through a Ref.
 */
#include "content/tools/HighwayPickerScene.h"

#include <fmt/format.h>

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/style/Flat3D.h"
#include "content/tools/ToolPanel.h"
#include "content/ui/Buttons.h"
#include "content/ui/Interface.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/screens/SelectHighwayScreen.h"
#include "game/world/Backgrounds.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

using namespace style;

/// Lays the picked highway again whenever the pick changes.
class PickedRoad : public Script {
    void OnEnable() override {
        Listen(HighwayManager::highwayChangedEvent, [this](int) { Lay(); });
    }
    void OnStart() override {
        // The horizons go off before the first road is laid; the camera of this scene is a fixed
        // one.
        for (Backgrounds* horizon : World::Current().FindAll<Backgrounds>()) horizon->SetEnabled(false);
        Lay();
    }
    // Clears before it creates, so segments of the last highway don't stay among the new ones. The
    // eight forced segments lay a stretch at once, without a rider moving along it.
    void Lay() {
        HighwayManager& highways = *HighwayManager::i();
        highways.Clear();
        highways.CreateHighway(HighwaySpawnMode::Continuous);
        for (int i = 0; i < 8; ++i) highways.ForceSpawnSegment("");
    }
};

SelectHighwayScreen& AddPicker(Scene& scene) {
    Object& root = AddFlatRoot(scene, "Select Highway Screen");
    auto& screen = root.Add<SelectHighwayScreen>();
    Object& row = root.AddChild("Icons", {0, -220 * kFlatUnit, 0});
    for (int k = 0; k < 4; ++k) {
        // Centres the four icons on the row: k = 0 to 3 gives x = -300, -100, 100 and 300, and a
        // width of 176 leaves 24 between neighbours.
        const float x = 200 * (static_cast<float>(k) - 1.5f);
        const ButtonLook look{.icon = "icons/map", .tone = Tone::Accent, .size = {176, 104}};
        auto& button = AddUIButton(row, fmt::format("Highway {}", k + 1), {x, 0}, look, &root, "IconPressed");
        // Pushed in the order of the buttons, so an icon's index here is its highway's place in
        // the row.
        screen.iconTransforms.emplace_back(button.Owner().Get<MeshRenderer>());
    }
    screen.checkmarkTransform =
        AddQuad(row, "Checkmark", Vec3{Vec2{72, 40} * kFlatUnit, -0.2f}, Vec2{48 * kFlatUnit}, "icons/check", kGood)
            .Owner();
    screen.textMesh = AddText3D(root, "Name", {0, -126 * kFlatUnit, -0.1f}, {}, HeadingText(44 * kFlatUnit));
    return screen;
}

void BuildHighwayPicker(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    scene.Add("Road").Add<PickedRoad>();
    Object& camera = scene.Add("Camera", {0, 4, 40});
    camera.SetTag("MainCamera");
    camera.LookAt({0, 1.5f, 70});
    camera.Add<Camera>().farClip = 3000;
    AddInterface(scene);
    const Ref<SelectHighwayScreen> picker = AddPicker(scene);

    const ToolPanel panel = AddToolPanel(scene, "HIGHWAYS", 3);
    panel.status.SetText("Press SHOW, then a highway");
    AddTool(panel, "SHOW", [picker] { picker->Show(); });
    AddTool(panel, "HIDE", [picker] { picker->Hide(); });
    // The name is looked up at each press, so it follows the current pick.
    AddTool(panel, "OFFER",
            [picker] { picker->ShowDialog(HighwayManager::i()->CurrentHighwayPrefab().displayName, 2500); });
}

}  // namespace

void RegisterHighwayPickerScene() { RegisterScene("Highway Picker", BuildHighwayPicker); }

}  // namespace velo
