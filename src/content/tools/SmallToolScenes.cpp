#include "content/tools/SmallToolScenes.h"

#include "content/rider/Roster.h"
#include "content/riders/DisplayMotorcycle.h"
#include "content/tools/ToolPanel.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/tools/SceneTools.h"

namespace velo {
namespace {

/// Seats the rider once the scene stands, as a seated rider needs.
class Seating : public Script {
    void OnStart() override { SeatRider(Owner(), *RiderRoster().front(), *BikeRoster().front()); }
};

void BuildModelSpin(Scene& scene) {
    Camera& camera = AddStudio(scene);
    camera.Owner().SetPosition({-4.2f, 2.8f, 7.6f});
    camera.Owner().LookAt({-1.4f, 0.8f, 0});

    Object& model = scene.Add("Model", {0, 0.1f, 0});
    model.Add<BoxCollider>(Vec3{1, 1.8f, 2.4f}, Vec3{0, 0.9f, 0});
    model.Add<ExampleScene_ModelSpin>();
    model.AddChild("Seat", {0, 0, 0}).Add<Seating>();
    scene.Add("Left Out").Add<PrefabTester>();

    auto& names = scene.AddWith<PlayerNameGenerator>("Name Maker");
    names.preNames = {"Dusty", "Turbo", "Chrome", "Lucky", "Midnight", "Rusty"};
    names.postNames = {"Rider", "Wheels", "Comet", "Coyote", "Piston", "Drifter"};
    const ToolPanel panel = AddToolPanel(scene, "MODEL SPIN", 1);
    panel.status.SetText("Flick the motorcycle to spin it");
    const Ref<PlayerNameGenerator> maker = names;
    const Ref<Label> status = panel.status;
    AddTool(panel, "NAME", [maker, status] { status->SetText(maker->GenerateName()); });
}

}  // namespace

void RegisterSmallToolScenes() { RegisterScene("Model Spin", BuildModelSpin); }

}  // namespace velo
