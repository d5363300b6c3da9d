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

/// A curved wall of dark slats behind the stage, with strips of light between them and a hot band along its foot, so
/// that the riders stand in a studio rather than in a void.
void AddBackdrop(Object& root) {
    static const MeshPtr wall = [] {
        constexpr float kRadius = 10, kHeight = 9;
        Shape slats;
        // Round to the sides, so that a wide screen sees no end of it.
        for (const float angle : Steps(-117, 117, 27)) {
            Shape slat = Panel({1.9f, kHeight}).Gradient(Rgb(0x10151F), Rgb(0x27345A)).Move({0, kHeight / 2, 0});
            slat += Panel({0.08f, kHeight - 1.2f}).Paint(Rgb(0x4FB8F0)).Move({0.7f, kHeight / 2 + 0.5f, -0.05f});
            slat += Panel({1.9f, 0.22f}).Paint(Rgb(0xFF5A1F)).Move({0, 0.55f, -0.05f});
            slats += slat.Move({0, 0, kRadius}).TurnY(angle);
        }
        return slats.Move({0, -0.3f, 0}).Finish();
    }();
    root.AddChild("Backdrop").Add<MeshRenderer>(wall, MakeMaterial("Unlit"));
}

}  // namespace

void AddVersusSet(Scene& scene) {
    Object& root = scene.Add("Versus Set", kStage);
    auto& set = root.Add<EndGameMPScene>();
    AddFloor(root);
    AddBackdrop(root);
    // The camera looks along +z; a bike's nose is its local -z. The riders stand between the tally and the buttons.
    set.endTransform1 = root.AddChild("Opponent", {-kApart, 0, 0});
    set.endTransform1->SetLocalEuler({0, -kTurned, 0});
    set.endTransform2 = root.AddChild("Player", {kApart, 0, 0});
    set.endTransform2->SetLocalEuler({0, kTurned, 0});
    set.cameraTransform = root.AddChild("Camera", {0, 1.8f, -13.5f});
    set.cameraTransform->SetLocalEuler({2, 0, 0});
}

}  // namespace velo
