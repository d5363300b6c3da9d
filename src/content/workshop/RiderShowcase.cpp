#include "content/workshop/RiderShowcase.h"

#include "content/frame/PersistentRoots.h"
#include "content/kit/Solids.h"
#include "content/rider/Roster.h"
#include "content/riders/DisplayMotorcycle.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/rider/Character.h"
#include "game/rider/Helmet.h"
#include "game/screens/EndGameMotorcycle.h"

namespace velo {
namespace {

/// Shows one pair after another as they pull up, for a second and a half from each side: from behind it cheers and
/// taunts, and from the front it sulks with its helmet off. Every rider comes in each outfit in turn, first all in
/// their first outfit, and the bikes take turns beneath them.
class Parade final : public Component {
    void OnStart() override { StartRoutine(Show()); }

    Routine Show() {
        for (size_t turn = 0;; ++turn) {
            const Ref<Object> stage = NewObject("Stage");
            const size_t riders = RiderRoster().size();
            const CharacterInfo& record = *RiderRoster()[turn % riders];
            auto [display, rider, helmet] =
                AddDisplayMotorcycle(*stage, record, *BikeRoster()[turn % BikeRoster().size()]);
            const std::string& outfit = record.outfits[turn / riders % record.outfits.size()];
            rider.SetOutfit(*Resources::Require<OutfitInfo>(OutfitInfo::kFolder + outfit));
            display.animationTarget->Play("drive-stop");

            LookFrom({1.4f, 2.4f, 3.8f});
            co_await Seconds(1);
            display.animationTarget->Play("idle-cheer");
            display.TauntWithVO();
            co_await Seconds(0.5f);
            LookFrom({3.3f, 1.5f, -2.6f});
            display.animationTarget->Play("idle-lose");
            co_await Seconds(0.5f);
            helmet.SetVisibility(false);
            rider.SetHairVisibility(true);
            co_await Seconds(1);
            stage->Destroy();
        }
    }

    void LookFrom(Vec3 place) {
        Owner().SetPosition(place);
        Owner().LookAt({0, 0.9f, 0});
    }
};

void BuildScene(Scene& scene) { AddStudio(scene).Owner().Add<Parade>(); }

}  // namespace

Camera& AddStudio(Scene& scene) {
    AddPersistentRoots(scene);
    scene.Add("Floor").Add<MeshRenderer>(Floor({200, 200}).Paint(Rgb(0x777B84)).Finish(), MakeMaterial("Lit"));
    scene.AddWith<Light>("Sun").Owner().SetWorldEuler({50, -80, 0});
    Camera& camera = scene.AddWith<Camera>("Camera");
    camera.fieldOfView = 34;
    camera.backgroundColor = Rgb(0x9CCBF0);
    camera.Owner().SetTag("MainCamera");
    return camera;
}

void RegisterRiderShowcase() { RegisterScene("Rider Showcase", BuildScene); }

}  // namespace velo
