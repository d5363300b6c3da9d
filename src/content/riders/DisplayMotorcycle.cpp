/*
 * Puts a seated rider, bike and helmet on show under one object. BuildDisplay gives that object
 * its clips and an empty child, "Body". SeatRider then hangs the three models under "Body", and
 * the clips move "Body" by name, so the models are rocked as one wherever the object itself
 * stands. AddDisplayMotorcycle does both at once for a given rider and bike, while the staged
 * template leaves the seating to StagedSeating, which picks from the rosters when it starts.
 */
#include "content/riders/DisplayMotorcycle.h"

#include "content/rider/Roster.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "game/frame/Utilityx.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/Helmet.h"
#include "game/screens/EndGameMotorcycle.h"

namespace velo {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

/// The engine's shudder and the rider's weight shifting.
Clip Idle() {
    auto clip = std::make_shared<AnimationClip>("idle-loop", 3, Wrap::Loop);
    // Bobs twice while the sway below goes over and back once; both tracks end on their first
    // value, so the loop has no jump.
    clip->Position("Body", {{0, kZero}, {0.75f, {0, 0.012f, 0}}, {1.5f, kZero}, {2.25f, {0, 0.012f, 0}}, {3, kZero}});
    clip->Rotation("Body", {{0, {0, 0, -0.7f}}, {1.5f, {0, 0, 0.7f}}, {3, {0, 0, -0.7f}}});
    return clip;
}

/// It rolls the last metre in, dips on the front fork and settles back.
Clip Stop() {
    auto clip = std::make_shared<AnimationClip>("drive-stop", 1.2f);
    clip->Position("Body", {{0, {0, 0, 1.2f}}, {0.45f, {0, -0.03f, 0.1f}}, {0.8f, {0, 0.01f, 0}}, {1.2f, kZero}});
    clip->Rotation("Body", {{0, kZero}, {0.45f, {4, 0, 0}}, {0.8f, {-1.5f, 0, 0}}, {1.2f, kZero}});
    return clip;
}

/// Two little rears on the back wheel.
Clip Cheer() {
    auto clip = std::make_shared<AnimationClip>("idle-cheer", 1.6f);
    clip->Position("Body", {{0, kZero}, {0.4f, {0, 0.06f, 0}}, {0.8f, kZero}, {1.2f, {0, 0.06f, 0}}, {1.6f, kZero}});
    clip->Rotation("Body", {{0, kZero}, {0.4f, {-9, 0, 0}}, {0.8f, {-2, 0, 0}}, {1.2f, {-9, 0, 0}}, {1.6f, kZero}});
    return clip;
}

/// It sags to one side, and comes up slowly.
Clip Lose() {
    auto clip = std::make_shared<AnimationClip>("idle-lose", 2.4f);
    // Two equal keys hold the sag from 0.6 to 1.6 s.
    clip->Rotation("Body", {{0, kZero}, {0.6f, {2.5f, 0, 6}}, {1.6f, {2.5f, 0, 6}}, {2.4f, kZero}});
    return clip;
}

void BuildDisplay(Object& root, const std::string& characterID) {
    auto& clips = root.Add<ClipPlayer>();
    for (const Clip& clip : {Idle(), Stop(), Cheer(), Lose()}) clips.AddClip(clip);
    // Both callers of SeatRider look this child up by name, so it has to exist before anyone is
    // seated.
    root.AddChild("Body");
    auto& display = root.Add<EndGameMotorcycle>();
    display.characterID = characterID;
    display.bikeStopClip = AudioClip::Named("bike/skid");
    display.animationTarget = clips;
}

/// Seats a rider and bike of the rosters on a staged display, picked by the display's place among its parent's.
class StagedSeating : public Script {
    void OnStart() override {
        size_t place = 0;
        for (const Object* sibling : Owner().Parent()->Children()) {
            if (sibling == &Owner()) break;
            if (sibling->Get<EndGameMotorcycle>()) ++place;
        }
        // Steps through the riders by three, starting at the second, and through the bikes by one:
        // with ten riders, places 0, 1 and 2 take riders 1, 4 and 7. Neither roster may be empty,
        // since its size is the divisor.
        const CharacterInfo& rider = *RiderRoster()[(place * 3 + 1) % RiderRoster().size()];
        SeatRider(*Owner().Child("Body"), rider, *BikeRoster()[place % BikeRoster().size()]);
        GetComponent<EndGameMotorcycle>()->characterID = rider.name;
        // Done last, since the models made above come with layers of their own, as a helmet's
        // template does.
        Utilityx::SetLayer(Owner(), Owner().Layer());
    }
};

}  // namespace

Template StagedDisplayMotorcycle() {
    return {"Staged Motorcycle", [](Object& root) {
                BuildDisplay(root, {});
                // Three skids at once as a panel opens would only be noise.
                root.Get<EndGameMotorcycle>()->bikeStopClip = nullptr;
                root.Add<StagedSeating>();
            }};
}

SeatedRider SeatRider(Object& parent, const CharacterInfo& rider, const BikeInfo& bike) {
    auto& model = Instantiate<Bike>(LoadTemplate("Prefabs/" + bike.name), &parent);
    auto& character = Instantiate<Character>(LoadTemplate("Prefabs/" + rider.name), &parent);
    auto& helmet = Instantiate<Helmet>(LoadTemplate(HelmetInfo::kFolder + rider.defaultHelmet), &parent);
    // The controller comes from the bike, so how a rider sits is the bike's to say.
    character.SetAnimatorController(model.playerController);
    character.CharacterIK()->SetBikeIKTargets(model);
    character.SetHairVisibility(false);
    helmet.SetHeadBone(*character.HelmetTransform(), true);
    return {model, character, helmet};
}

DisplayMotorcycle AddDisplayMotorcycle(Object& parent, const CharacterInfo& rider, const BikeInfo& bike) {
    const Template recipe{"End Game Motorcycle", [id = rider.name](Object& root) { BuildDisplay(root, id); }};
    auto& display = Instantiate<EndGameMotorcycle>(recipe, &parent);
    const SeatedRider seated = SeatRider(*display.Owner().Child("Body"), rider, bike);
    display.animationTarget->Play("idle-loop");
    return {display, seated.rider, seated.helmet};
}

}  // namespace velo
