#include "content/screens/VersusSet.h"

#include "content/highway/HighwayMaterials.h"
#include "content/kit/Solids.h"
#include "engine/render/MeshRenderer.h"
#include "game/screens/EndGameMPScene.h"

namespace velo {
namespace {

constexpr Vec3 kStage{0, 2000, 0};
constexpr float kApart = 1.8f;  ///< Each rider's distance from the middle.
constexpr float kTurned = 28;   ///< Degrees by which each bike turns its nose towards the middle.

void AddFloor(Object& root) {
    static const MeshPtr floor = (Cylinder(5.5f, 0.2f, 32).Move({0, -0.2f, 0}).Paint(Rgb(0x2A2F3A)) +
                                  Cylinder(5.8f, 0.12f, 32).Move({0, -0.26f, 0}).Paint(Rgb(0xFF5A1F)))
                                     .Finish();
    root.AddChild("Floor").Add<MeshRenderer>(floor, SceneryMaterial());
}

}  // namespace

void AddVersusSet(Scene& scene) {
    Object& root = scene.Add("Versus Set", kStage);
    auto& set = root.Add<EndGameMPScene>();
    AddFloor(root);
    // The camera looks along +z; a bike's nose is its local -z. The riders stand between the tally and the buttons.
    set.endTransform1 = root.AddChild("Opponent", {-kApart, 0, 0});
    set.endTransform1->SetLocalEuler({0, -kTurned, 0});
    set.endTransform2 = root.AddChild("Player", {kApart, 0, 0});
    set.endTransform2->SetLocalEuler({0, kTurned, 0});
    set.cameraTransform = root.AddChild("Camera", {0, 1.9f, -16});
    set.cameraTransform->SetLocalEuler({2, 0, 0});
}

}  // namespace velo
