/*
 * Builds a studio scene in which a rider and bike are moved by animation clips and driven from a
 * panel of buttons. ExhibitMaker creates the rider when it starts, adds the clips and then the
 * AnimatedMotorcycle, and leaves a Ref to that in `exhibit`. The buttons are built before that Ref
 * is filled, so they look it up through the maker at each press.
 */
#include "content/tools/DisplayMotorcycleScene.h"

#include "content/player/Riders.h"
#include "content/tools/ToolPanel.h"
#include "content/workshop/RiderShowcase.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/screens/AnimatedMotorcycle.h"

namespace velo {
namespace {

using Clip = std::shared_ptr<AnimationClip>;
// The part of the rider that the clips move. The clips find it by this name, so the name must
// match the model's.
constexpr const char* kModel = "Vehicle";

/// The clips that move the exhibit's model: a bob while it drives, a held lean each way, and four tricks.
void AddMoves(ClipPlayer& clips) {
    auto loop = std::make_shared<AnimationClip>("drive-loop", 0.8f, Wrap::Loop);
    // The first and last keys are equal, so the bob repeats without a jump.
    loop->Position(kModel, {{0, kZero}, {0.4f, {0, 0.015f, 0}}, {0.8f, kZero}});
    auto left = std::make_shared<AnimationClip>("drive-left", 1, Wrap::Loop);
    // Two equal keys hold the lean at 18 degrees for the whole second. The clip sets the full
    // angle at once and has no way in or out of its own.
    left->Rotation(kModel, {{0, {0, 0, 18}}, {1, {0, 0, 18}}});
    auto right = std::make_shared<AnimationClip>("drive-right", 1, Wrap::Loop);
    right->Rotation(kModel, {{0, {0, 0, -18}}, {1, {0, 0, -18}}});
    auto wheelie = std::make_shared<AnimationClip>("whellie", 1.6f);
    // The tricks are not given Wrap::Loop, and each ends on kZero, so the model comes back to
    // where it started.
    wheelie->Rotation(kModel, {{0, kZero}, {0.4f, {-28, 0, 0}}, {1.2f, {-24, 0, 0}}, {1.6f, kZero}});
    auto act2 = std::make_shared<AnimationClip>("drive-act-2", 1.2f);
    act2->Position(kModel, {{0, kZero}, {0.3f, {0, 0.25f, 0}}, {0.6f, kZero}, {0.9f, {0, 0.15f, 0}}, {1.2f, kZero}});
    auto act1 = std::make_shared<AnimationClip>("drive-act-1", 1.4f);
    act1->Rotation(kModel, {{0, kZero}, {0.35f, {0, 0, 25}}, {0.7f, {0, 0, -25}}, {1.05f, {0, 0, 12}}, {1.4f, kZero}});
    auto drift = std::make_shared<AnimationClip>("drift", 1.8f);
    drift->Rotation(kModel, {{0, kZero}, {0.5f, {0, 35, 10}}, {1.3f, {0, 30, 8}}, {1.8f, kZero}});
    for (const Clip& clip : {loop, left, right, wheelie, act2, act1, drift}) clips.AddClip(clip);
}

/// Builds the exhibit once the managers stand: the player's rider and bike, moved by clips alone.
class ExhibitMaker : public Script {
public:
    // Empty until OnStart has run; whoever uses it must test it first.
    Ref<AnimatedMotorcycle> exhibit;

private:
    void OnStart() override {
        const CharacterManager& loadout = *CharacterManager::i();
        // The exhibit takes its place and heading from the spot, including the half turn that the
        // scene gives it.
        auto& rider = Instantiate<Player>(loadout.CharacterPrefab(), Owner().Position(), Owner().Rotation());
        // Kinematic, so that forces and gravity do not pull against the clips.
        rider.SetKinematic(true);
        // The same loadout supplies the prefab, the character and the motorcycle, so the exhibit
        // shows what the player has selected.
        rider.PlayerSpawner()->Spawn(loadout.GetSelectedCharacter(true), loadout.GetSelectedMotorcycle(true));
        AddMoves(rider.Owner().Add<ClipPlayer>());
        exhibit = rider.Owner().Add<AnimatedMotorcycle>();
        // The clip is asked for by name, so AddMoves has to come first.
        exhibit->AnimationTarget()->Play("drive-loop");
    }
};

void BuildDisplayMotorcycle(Scene& scene) {
    Camera& camera = AddStudio(scene);
    camera.Owner().SetPosition({-6, 2.6f, -5});
    camera.Owner().LookAt({0, 0.9f, 0.6f});
    AddRiders(scene);
    Object& spot = scene.Add("Exhibit");
    spot.SetLocalEuler({0, 180, 0});
    const Ref<ExhibitMaker> maker = spot.Add<ExhibitMaker>();

    const ToolPanel panel = AddToolPanel(scene, "EXHIBIT", 7);
    panel.status.SetText("The title's display motorcycle");
    const Ref<Label> status = panel.status;
    // Wraps an action so that it runs only when the exhibit exists. The maker is captured instead
    // of the exhibit, which is still empty while the panel is built: a copy taken now would stay
    // empty.
    const auto with = [maker](auto action) {
        return [maker, action] {
            if (maker->exhibit) action(*maker->exhibit);
        };
    };
    AddTool(panel, "TRICK", with([](AnimatedMotorcycle& bike) { bike.Taunt(Player::kRandomTrick); }));
    AddTool(panel, "WHEELIE", with([](AnimatedMotorcycle& bike) { bike.Taunt(0); }));
    AddTool(panel, "TRICK AND TALK", with([](AnimatedMotorcycle& bike) { bike.TauntWithVO(); }));
    AddTool(panel, "DRIVE", with([status](AnimatedMotorcycle& bike) {
                bike.StartDriving();
                status->SetText("It weaves from the third second on");
            }));
    AddTool(panel, "STOP", with([status](AnimatedMotorcycle& bike) {
                bike.StopDriving(true);
                status->SetText("Back where it began");
            }));
    AddTool(panel, "NAME", with([](AnimatedMotorcycle& bike) { bike.ShowName(); }));
    // This passes true each time, so a second press does not put the flames out.
    AddTool(panel, "FLAMES", with([](AnimatedMotorcycle& bike) { bike.SetFlames(true); }));
}

}  // namespace

void RegisterDisplayMotorcycleScene() { RegisterScene("Display Motorcycle", BuildDisplayMotorcycle); }

}  // namespace velo
