/*
 * Builds the opening warning, in which a ragdoll is thrown along a still highway, over a ramp and
 * into a triangle of cones, behind a safety notice. Cones, ramp, camera and spawn point are all
 * placed relative to kCones, so the stunt can be moved as one. WarningManager receives the spawn
 * point, the velocity, the physics material and the skip hint. The line of flight depends on these
 * numbers together, so a change to one calls for a look at the others.
 */
#include "content/frame/PersistentRoots.h"
#include "content/highway/HighwayPlan.h"
#include "content/highway/Highways.h"
#include "content/kit/Solids.h"
#include "content/riders/RiderModels.h"
#include "content/scenes/StartUpScenes.h"
#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/PhysicsManager.h"
#include "game/screens/WarningManager.h"
#include "game/ui/Pulse.h"

namespace velo {
namespace {

using namespace style;

/// Where the cones stand. The rider comes from the left, over a ramp, and bowls them over.
constexpr Vec3 kCones{0, 0, 120};
// Also given to AddStillHighway, so the road and the camera work from the same viewpoint.
constexpr Vec3 kViewer = kCones + Vec3{-5.2f, 1.25f, -7.5f};

void AddCamera(Scene& scene) {
    Object& eye = scene.Add("Camera", kViewer);
    eye.SetTag("MainCamera");
    // The cones lie 5.2 across and 7.5 ahead, at about 35 degrees, so a yaw of 41 puts them a
    // little left of centre, on the side from which the rider comes.
    eye.SetLocalEuler({-3, 41, 0});
    eye.Add<AudioListener>();
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 40;
    camera.farClip = 3000;
    // Draws every layer except CVNUI.
    camera.cullingMask = ~MaskOf(PhysicsManager::CVNUI);
}

void AddCones(Scene& scene) {
    static constexpr Color kOrange = Rgb(0xFF6A1A);
    // The lathe asks for a colour by ring; ring 1 is the white stripe.
    const auto band = [](int ring, int) { return ring == 1 ? kWhite : kOrange; };
    Shape shape =
        Lathe({{0.18f, -0.15f}, {0.125f, 0.1f}, {0.09f, 0.27f}, {0.035f, 0.5f}}, 10, {.paint = band}).Smooth();
    constexpr Vec3 kFoot{0.46f, 0.06f, 0.46f}, kFootCenter{0, -0.17f, 0};
    // One mesh serves every cone. The foot is 0.06 thick around y = -0.17, so its underside is at
    // -0.2.
    const MeshPtr mesh = (shape + Box(kFoot, 0.015f).Move(kFootCenter).Paint(kOrange.Shaded(0.8f))).Finish();

    // Row 0 has one cone and row 3 has four, ten in all. The single cone is at the greatest z and
    // so meets the rider first.
    for (int row = 0; row < 4; ++row) {
        for (int place = 0; place <= row; ++place) {
            // Dividing by 2.f centres each row: row 3 gets x steps of -1.5, -0.5, 0.5 and 1.5,
            // times 0.62. Whole-number division would shift the odd rows sideways.
            const Vec3 offset = Vec3(place - row / 2.f, 0, 1 - row) * 0.62f;
            // The lift of 0.2 cancels the depth of the foot, so a cone starts out resting on y = 0
            // instead of being pushed out of the road.
            Object& cone = scene.Add("Cone", kCones + offset + kUp * 0.2f);
            // The one layer that meets both the rider and the road.
            cone.SetLayer(PhysicsManager::Car);
            cone.Add<MeshRenderer>(mesh, MakeMaterial("Lit"));
            auto& body = cone.Add<Rigidbody>();
            body.mass = 0.8f;
            body.drag = 0.9f;
            body.angularDrag = 1;
            cone.Add<BoxCollider>(kFoot, kFootCenter);
            // The box above covers the foot and this capsule the cone. With its rounded ends it
            // reaches 0.4 + 0.09 = 0.49, just short of the mesh's tip at 0.5.
            cone.Add<CapsuleCollider>(kZero, kUp * 0.4f, 0.09f);
        }
    }
}

/// A plank on oil drums, which turns the rider's slide into a flight.
void AddRamp(Scene& scene) {
    constexpr Vec3 kPlank{2.6f, 0.1f, 3};
    Object& ramp = scene.Add("Ramp", kCones + Vec3{0.7f, 0, 9.3f});
    ramp.SetLayer(PhysicsManager::Road);
    const auto hoop = [](int ring, int) { return ring == 1 ? kWhite : kBad; };
    Shape drum = Lathe({{0.33f, 0}, {0.33f, 0.25f}, {0.33f, 0.5f}, {0.33f, 0.75f}}, 12, {.paint = hoop}).Smooth();
    // The drums are only a picture, without a collider. The first is at x = -0.85 and each copy
    // 0.85 further on, under the raised end of the plank.
    ramp.Add<MeshRenderer>(drum.Move({-0.85f, 0, -1}).Repeat(3, {0.85f, 0, 0}).Finish(), MakeMaterial("Lit"));
    Object& plank = ramp.AddChild("Plank", {0, 0.5f, 0});
    // Half the length is 1.5, and 1.5 * sin(23°) is about 0.59. Around a centre at 0.5 the low end
    // therefore dips just below the road, leaving no step for the rider to catch on, and the high
    // end is near 1.09.
    plank.SetLocalEuler({23, 0, 0});
    plank.Add<MeshRenderer>(Box(kPlank, 0.02f).Paint(Rgb(0xE0A866)).Finish(), MakeMaterial("Lit"));
    plank.Add<BoxCollider>(kPlank);
}

void AddNotice(Object& canvas) {
    Object& panel = AddPanel(canvas, "Notice", At(anchor::kTop, {0, -36}, {860, 268}));
    AddLabel(panel, "Heading", Across(1, -22, 88, 200), "WARNING", HeadingText(80), kGold);
    for (const float x : {-250, 250}) {
        AddIcon(panel, "Sign", At(anchor::kTop, {x, -28}, {76, 76}), "icons/warning", kGold);
    }
    AddLabel(panel, "Body", Inset(40, 72, 40, 112),
             "The riders in this game are made of triangles. You are not.\nNever try any of this on a real road.",
             BodyText(30));
    AddLabel(panel, "Advice", Across(0, 28, 40, 40), "WEAR A HELMET. KEEP YOUR DISTANCE. RIDE SAFE.", HeadingText(28),
             kGold);
}

Object& AddSkipHint(Object& canvas) {
    Object& plate = AddPlate(canvas, "Skip Hint", Around(anchor::kBottomLeft, {190, 44}, {330, 44}));
    AddLabel(plate, "Text", Filling({24, 4}), "CLICK OR TAP TO GO ON", HeadingText(22));
    plate.Add<Pulse>().length = 1.6f;
    // Starts hidden; the manager is given the plate as its skipHint.
    plate.SetActive(false);
    return plate;
}

void BuildScene(Scene& scene) {
    AddPersistentRoots(scene);
    AddStillHighway(scene, HighwayPlans()[1], kViewer);
    AddCamera(scene);
    AddRamp(scene);
    AddCones(scene);
    AddRagdollManagers(scene);
    Object& canvas = AddInterface(scene);
    AddNotice(canvas);

    auto& manager = scene.AddWith<WarningManager>("Warning Manager");
    // Shares the ramp's x of 0.7, because the throw has no sideways part to bring the rider into
    // line. The ramp is 38.3 - 9.3 = 29 units away, about 1.3 seconds at 22.6 a second if nothing
    // slows the slide.
    manager.ragdollSpawnTransform = scene.Add("Ragdoll Spawn", kCones + Vec3{0.7f, 0.6f, 38.3f});
    manager.throwVelocity = {0, 3, -22.6f};
    manager.ragdollMat = {.friction = 0.3f, .bounce = 0.7f};
    manager.skipHint = AddSkipHint(canvas);
}

}  // namespace

void RegisterWarningScene() { RegisterScene("Warning", BuildScene); }

}  // namespace velo
