/*
 * Builds five scenes for trying out riding, crashes, ragdolls and scales, and registers each under
 * its name. A builder adds the managers first, then the road or ground, then the workshop
 * component that does the work, and last a panel whose buttons call that component. The handlers
 * hold Refs by value, since they run after the builder has returned. State that depends on the
 * managers, such as the road or a seated rider, is left to scripts that act in OnStart.
 */
#include "content/tools/DrivingScenes.h"

#include <fmt/format.h>

#include "content/frame/PersistentRoots.h"
#include "content/highway/Highways.h"
#include "content/kit/Solids.h"
#include "content/player/Riders.h"
#include "content/presentation/CameraRig.h"
#include "content/rider/Roster.h"
#include "content/riders/DisplayMotorcycle.h"
#include "content/riders/RiderModels.h"
#include "content/style/Widgets.h"
#include "content/tools/ScriptedDrivingScene.h"
#include "content/tools/ToolPanel.h"
#include "content/traffic/Obstacles.h"
#include "content/traffic/Traffic.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/CrashViews.h"
#include "game/presentation/ScriptedDriving.h"
#include "game/rider/Character.h"
#include "game/rider/Player.h"
#include "game/rider/Ragdoll.h"
#include "game/tools/DrivingWorkshop.h"
#include "game/tools/TestWorkshops.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

/// Lays the road on the first frame, and keeps laying it ahead of the rider.
class EndlessRoad : public Script {
    int Order() const override { return -10; }
    void OnStart() override {
        // The highway is created before the spawning that extends it is started.
        HighwayManager::i()->CreateHighway(HighwaySpawnMode::Continuous);
        HighwayManager::i()->StartSpawningHighways();
    }
};

void BuildDrivingWorkshop(Scene& scene) {
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddTraffic(scene);
    AddRagdollManagers(scene);
    AddRiders(scene);
    AddCameraRig(scene);
    scene.AddWith<EndlessRoad>("Road");

    auto& workshop = scene.AddWith<DrivingWorkshop>("Driving Workshop");
    // The workshop stands 80 along z and is turned by half a circle; the spawning scene gives its
    // start the same pose.
    workshop.Owner().SetPosition({0, 0, 80});
    workshop.Owner().SetLocalEuler({0, 180, 0});
    workshop.hazardPrefabs = HazardPrefabs();
    workshop.jumpPrefab = JumpPrefab();

    // The number matches the AddTool calls for this panel, as it does in the other scenes here.
    // Change the two together.
    const ToolPanel panel = AddToolPanel(scene, "DRIVING", 3);
    panel.status.SetText("Escape starts over");
    // The overlay's line for numbers while riding, which starts hidden.
    auto& overlay = scene.AddWith<DrivingWorkshopDebugUI>("Debug Text");
    // The label is a child of the panel's buttons, so it shares their space with the three tools.
    overlay.text = style::AddLabel(panel.buttons, "Debug Line", style::Sized({268, 24}), "", style::BodyText(18));
    const Ref<DrivingWorkshop> tool = workshop;
    AddTool(panel, "CRASH", [tool] { tool->Crash(); });
    AddTool(panel, "JUMP", [tool] { tool->SpawnJump(); });
    AddTool(panel, "BOT", [tool] { tool->SpawnBot(); });
}

/// The managers of a rider who rides outside a run.
void AddRidingManagers(Scene& scene) {
    // The camera rig and the road or ground are left to the caller, because the scenes that use
    // this differ in them.
    AddPersistentRoots(scene);
    AddHighwaySetting(scene);
    AddRagdollManagers(scene);
    AddRiders(scene);
}

void BuildDrivingAnimation(Scene& scene) {
    AddRidingManagers(scene);
    AddCameraRig(scene);
    // This ground is only drawn. It has no collider, unlike the one from BuildGround, so it cannot
    // hold up anything that falls.
    scene.Add("Ground").Add<MeshRenderer>(Floor({200, 200}).Paint(Rgb(0x777B84)).Finish(), MakeMaterial("Lit"));
    DrivingAnimationPath& loop = AddDrivingLoop(scene);
    auto& rig = scene.AddWith<DrivingAnimation>("Driving Rig");
    // The rig needs its path and the workshop needs the rig, so they are made and joined in that
    // order.
    rig.path = loop;
    auto& workshop = scene.AddWith<DrivingAnimationWorkshop>("Driving Animation Workshop");
    workshop.drivingAnimation = rig;

    const ToolPanel panel = AddToolPanel(scene, "DRIVING RIG", 1);
    panel.status.SetText("Half speed; Escape starts over");
    const Ref<DrivingAnimationWorkshop> tool = workshop;
    AddTool(panel, "CRASH", [tool] { tool->Crash(); });
}

void BuildSpawningWorkshop(Scene& scene) {
    AddRidingManagers(scene);
    AddCameraRig(scene);
    scene.AddWith<EndlessRoad>("Road");
    auto& workshop = scene.AddWith<SpawningWorkshop>("Spawning Workshop");
    workshop.startTransform = scene.Add("Start", {0, 0, 80});
    workshop.startTransform->SetLocalEuler({0, 180, 0});
    auto& steer = scene.AddWith<AnimationTester>("Animation Tester");
    // Starts switched off, so that the keys have the rider until STEER RIGHT is pressed.
    steer.SetEnabled(false);

    const ToolPanel panel = AddToolPanel(scene, "SPAWNING", 3);
    panel.status.SetText("The default loadout; the keys ride");
    const Ref<SpawningWorkshop> tool = workshop;
    const Ref<AnimationTester> tester = steer;
    const Ref<Label> status = panel.status;
    AddTool(panel, "CRASH", [tool] { tool->Crash(); });
    AddTool(panel, "RESPAWN", [tool] {
        // Does nothing before there is a player or while the player is alive, so only a crashed
        // rider is put back.
        if (tool->player && !tool->player->IsAlive()) tool->player->Respawn();
    });
    AddTool(panel, "STEER RIGHT", [tool, tester, status] {
        // Taken afresh at each press, because the tool may have had no player yet when the panel
        // was built, or may have another one since.
        tester->player = tool->player;
        // Each press flips the tester: the first turns the steering on, the second gives the rider
        // back to the keys. The status is read after the flip, so it names the new state.
        tester->SetEnabled(!tester->Enabled());
        status->SetText(tester->Enabled() ? "Steered right each frame" : "The keys ride");
    });
}

// A template builder for ground that is both seen and hit: the plane collider on the Road layer
// stops the ragdoll, and the painted floor shows where it lies.
void BuildGround(Object& root) {
    root.SetLayer(PhysicsManager::Road);
    root.Add<PlaneCollider>();
    root.Add<MeshRenderer>(Floor({400, 400}).Paint(Rgb(0x777B84)).Finish(), MakeMaterial("Lit"));
}

void BuildRagdollWorkshop(Scene& scene) {
    AddRidingManagers(scene);
    const CameraRig rig = AddCameraRig(scene);
    scene.Add({"Ground", BuildGround});
    Object& dummy = scene.Add(LoadTemplate("Ragdolls/SpeedJunkie Ragdoll"));
    // Lifted clear of the ground, so that the ragdoll does not begin inside the plane.
    dummy.SetPosition({0, 1.2f, 0});
    auto& workshop = scene.AddWith<RagdollWorkshop>("Ragdoll Workshop");
    workshop.ragdoll = dummy.Get<Ragdoll>();
    // A throw of 9 up for 22 forward, which leaves at about 22 degrees above the ground.
    workshop.ragdollStartVel = {0, 9, 22};
    // The camera belongs to the rig's views, so the rig has to be added before the workshop can be
    // given it.
    workshop.ragdollCamera = rig.views.GetInChildren<RagdollCamera>();

    const ToolPanel panel = AddToolPanel(scene, "RAGDOLL", 4);
    const Ref<RagdollWorkshop> tool = workshop;
    const Ref<Label> status = panel.status;
    // Changes the scale and the status together, so the text cannot fall behind. The format drops
    // trailing zeros: 1 reads "Time at 1" and 0.5 reads "Time at 0.5".
    const auto speed = [tool, status](float scale) {
        tool->timeScale = scale;
        status->SetText(fmt::format("Time at {:g}", scale));
    };
    // Called once now, so that the scene starts at full speed with a status that says so.
    speed(1);
    AddTool(panel, "THROW", [tool] { tool->Throw(); });
    AddTool(panel, "FULL SPEED", [speed] { speed(1); });
    AddTool(panel, "HALF SPEED", [speed] { speed(0.5f); });
    AddTool(panel, "QUARTER SPEED", [speed] { speed(0.25f); });
}

/// Seats the first rider on the first bike once the scene stands, and hands the rider to the scale test.
class ScaledSeat : public Script {
public:
    // Must be set before OnStart, which writes through it without a test. The builder does so as
    // it adds the script.
    Ref<CharScaleTest> test;

private:
    void OnStart() override {
        // Takes the first entry of each roster, so neither may be empty.
        const SeatedRider seated = SeatRider(Owner(), *RiderRoster().front(), *BikeRoster().front());
        // The rider exists only from here on, which is why the scale test cannot be given its
        // character by the builder.
        test->character = seated.rider.Owner();
    }
};

/// A rider on a bike under a scale, apart from the bike's.
void BuildCharScale(Scene& scene) {
    Camera& camera = AddStudio(scene);
    camera.Owner().SetPosition({-6.5f, 3, 7});
    camera.Owner().LookAt({0, 1.2f, 0});
    AddRiders(scene);
    Object& stand = scene.Add("Scaled");
    auto& scale = stand.Add<CharScaleTest>();
    // Both scripts sit on the same stand: this one seats the rider on it, and the test beside it
    // receives that rider.
    stand.Add<ScaledSeat>().test = scale;

    const ToolPanel panel = AddToolPanel(scene, "SCALE", 4);
    const Ref<CharScaleTest> test = scale;
    const Ref<Label> status = panel.status;
    // Sets both scales at every press, so nothing is left from the press before: after BIKE 2,
    // RIDER 1.5 gives a bike at 1 and a rider at 1.5.
    const auto set = [test, status](float bike, float rider) {
        test->scaleBike = bike;
        test->scaleRider = rider;
        status->SetText(fmt::format("Bike at {:g}, rider at {:g}", bike, rider));
    };
    set(1, 1);
    AddTool(panel, "BOTH 1", [set] { set(1, 1); });
    AddTool(panel, "BIKE 2", [set] { set(2, 1); });
    AddTool(panel, "RIDER 1.5", [set] { set(1, 1.5f); });
    AddTool(panel, "BIKE 0.5", [set] { set(0.5f, 1); });
}

}  // namespace

// Hands over the builders without running them, so registering the scenes builds none of them.
void RegisterDrivingScenes() {
    RegisterScene("Driving Workshop", BuildDrivingWorkshop);
    RegisterScene("Driving Animation", BuildDrivingAnimation);
    RegisterScene("Spawning Workshop", BuildSpawningWorkshop);
    RegisterScene("Ragdoll Workshop", BuildRagdollWorkshop);
    RegisterScene("Char Scale", BuildCharScale);
}

}  // namespace velo
