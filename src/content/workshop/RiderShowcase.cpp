#include "content/workshop/RiderShowcase.h"

#include "content/kit/Solids.h"
#include "content/rider/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/Helmet.h"

namespace velo {
namespace {

/// Shows one pair after another, for a second from each side. From the front the helmet is off for half of that.
class Parade final : public Component {
    void OnStart() override { StartRoutine(Show()); }

    Routine Show() {
        for (size_t turn = 0;; ++turn) {
            const Ref<Object> stage = NewObject("Stage");
            const CharacterInfo& record = *RiderRoster()[turn % RiderRoster().size()];
            auto& bike = Instantiate<Bike>(LoadTemplate("Prefabs/" + BikeRoster()[turn % BikeRoster().size()]->name),
                                           stage.Get());
            const Ref<Character> rider = Instantiate<Character>(LoadTemplate("Prefabs/" + record.name), stage.Get());
            const Ref<Helmet> helmet =
                Instantiate<Helmet>(LoadTemplate(HelmetInfo::kFolder + record.defaultHelmet), stage.Get());
            rider->SetAnimatorController(bike.playerController);
            rider->CharacterIK()->SetBikeIKTargets(bike);
            rider->SetHairVisibility(false);
            helmet->SetHeadBone(*rider->HelmetTransform(), true);

            LookFrom({1.4f, 2.4f, 3.8f});
            co_await Seconds(1);
            LookFrom({3.3f, 1.5f, -2.6f});
            co_await Seconds(0.5f);
            helmet->SetVisibility(false);
            rider->SetHairVisibility(true);
            co_await Seconds(0.5f);
            stage->Destroy();
        }
    }

    void LookFrom(Vec3 place) {
        Owner().SetPosition(place);
        Owner().LookAt({0, 0.9f, 0});
    }
};

void BuildScene(Scene& scene) {
    scene.Add("Floor").Add<MeshRenderer>(Floor({200, 200}).Paint(Rgb(0x777B84)).Finish(), MakeMaterial("Lit"));
    scene.AddWith<Light>("Sun").Owner().SetWorldEuler({50, -80, 0});
    Camera& camera = scene.AddWith<Camera>("Camera");
    camera.fieldOfView = 34;
    camera.backgroundColor = Rgb(0x9CCBF0);
    camera.Owner().SetTag("MainCamera");
    camera.Owner().Add<Parade>();
}

}  // namespace

void RegisterRiderShowcase() { RegisterScene("Rider Showcase", BuildScene); }

}  // namespace velo
