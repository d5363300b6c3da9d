/*
 * Builds the intro, in which the first rider of the roster rides the first bike past a splash
 * backdrop, under the logo, with a speech bubble. AddMotorcycle nests the bike in several objects
 * so that travel, sway and size stay apart, and gives the outermost to IntroManager to move. Mount
 * seats the rider when the scene starts and turns the wheels from then on.
 */
#include "content/frame/PersistentRoots.h"
#include "content/rider/Roster.h"
#include "content/riders/DisplayMotorcycle.h"
#include "content/scenes/StartUpScenes.h"
#include "content/screens/SplashBackdrop.h"
#include "content/style/Flat3D.h"
#include "content/style/Widgets.h"
#include "content/ui/Interface.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/rider/Bike.h"
#include "game/screens/IntroBubbleUI.h"
#include "game/screens/IntroManager.h"
#include "game/ui/SwayRotation.h"

namespace velo {
namespace {

using namespace style;

/// Puts the first rider on the first bike.
class Mount final : public Component {
    /// After the bike, which holds its wheels still while no player rides it.
    int Order() const override { return 1; }

    void OnStart() override {
        // SeatRider returns what it has put together, and the bike's wheels are kept from it.
        // Until this has run the list is empty and OnLateFrame turns nothing.
        wheels_ = SeatRider(Owner(), *RiderRoster().front(), *BikeRoster().front()).bike.wheelTransforms;
    }

    void OnLateFrame() override {
        // The angle comes from the clock and is not added up frame by frame, so the speed doesn't
        // depend on the frame rate: 1100 degrees a second is about three turns. Each call replaces
        // the wheel's whole local rotation.
        for (Object* wheel : wheels_) wheel->SetLocalEuler({0, 0, Time::SinceSceneLoad() * 1100});
    }

    std::vector<Ref<Object>> wheels_;
};

Object& AddMotorcycle(Scene& scene) {
    Object& glider = scene.Add("Motorcycle", {9, -19, 0});
    // The sway turns this object and the bike below it, but not the glider, whose place is left to
    // the manager.
    Object& wheelie = glider.AddChild("Wheelie");
    wheelie.SetLocalEuler({-8, 0, -14});
    auto& sway = wheelie.Add<SwayRotation>();
    sway.axis = SwayRotation::Axis::ZAxis;
    sway.speed = 2.2f;
    sway.maxAngle = 3;
    Object& model = wheelie.AddChild("Model");
    model.SetLocalEuler({0, 68, 0});
    // The scale is set on the innermost object, so the offsets of the glider and the bubble remain
    // in the scene's own units.
    model.SetLocalScale(Vec3{18});
    model.Add<Mount>();

    // It pops up from the tip of its tail.
    Object& bubble = glider.AddChild("Bubble", {-1, 27, -40});
    MeshRenderer& picture = AddQuad(bubble, "Picture", {-13, 5.5f, 0}, {26, 13}, "ui/intro-bubble");
    // Hidden at first; IntroBubbleUI gets the renderer with which to show it.
    picture.SetEnabled(false);
    bubble.Add<IntroBubbleUI>().bubbleRenderer = picture;
    return glider;
}

void BuildScene(Scene& scene) {
    AddPersistentRoots(scene);
    AddSplashBackdrop(scene, 36);
    scene.AddWith<Light>("Sun").Owner().SetWorldEuler({35, 25, 0});
    AddIcon(AddInterface(scene), "Logo", At(anchor::kTop, {0, -24}, {624, 130}), "logo");

    auto& manager = scene.AddWith<IntroManager>("Intro Manager");
    manager.motorcycleTransform = AddMotorcycle(scene);
    manager.introCrumb = {AudioClip::Named("voice/SpeedJunkie/Menu_Lets_Ride/1")};
}

}  // namespace

void RegisterIntroScene() { RegisterScene("Intro", BuildScene); }

}  // namespace velo
