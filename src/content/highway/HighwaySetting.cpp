#include "content/highway/HighwayPlan.h"
#include "content/highway/Highways.h"
#include "content/highway/Signs.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/world/Backgrounds.h"
#include "game/world/EnvironmentManager.h"
#include "game/world/HighwayManager.h"
#include "game/world/HighwayParticleEffect.h"
#include "game/world/WeatherParticleEffects.h"

namespace velo {
namespace {

/// Models its horizon when it is first drawn, since a scene holds all four and shows one.
class HorizonRenderer : public MeshRenderer {
public:
    explicit HorizonRenderer(const HighwayPlan& plan) : MeshRenderer(nullptr, MakeMaterial("Unlit")), plan_(plan) {
        SharedMaterial()->SetFloat("_Fog", 0);
        castShadows = false;
        MarkMeshStale();
    }

private:
    void RebuildMesh() override { SetMesh(plan_.backdrop(plan_).Finish()); }

    const HighwayPlan& plan_;
};

/// Specks that hang in the air over the road ahead of the camera.
ParticleSystem& AddSpecks(Object& parent, std::string name, Color color, float size, float rate) {
    static const TexturePtr dot = Texture::FromFunction(
        16, 16, [](Vec2 uv) { return kWhite.WithAlpha(Clamp01(3 - 6 * Distance(uv, Vec2{0.5f}))); });
    Object& object = parent.AddChild(std::move(name), {0, 9, 45 - Backgrounds::kLead});
    auto& specks = object.Add<ParticleSystem>();
    specks.material = MakeMaterial("Transparent", color, dot);
    specks.shape = ParticleSystem::Shape::Box;
    specks.boxSize = {56, 18, 130};
    specks.prewarm = true;
    specks.rate = rate;
    specks.lifetime = 1.1f;
    specks.speed = 0;
    specks.size = {size * 0.6f, size};
    specks.flutter = 1.5f;
    specks.colorOverLife = {kWhite.WithAlpha(0), kWhite, kWhite, kWhite, kWhite.WithAlpha(0)};
    return specks;
}

void AddWeather(Object& follower) {
    Object& weather = follower.AddChild("Weather");
    ParticleSystem& snow = AddSpecks(weather, "Snow", kWhite, 0.24f, 600);
    snow.gravity = {1.5f, -7, 0};
    // The flakes stay where they fell while the rider sweeps through them, so they begin well ahead of the camera
    // and live until it has passed them: few are spent behind it, and fewer begin right in front of the lens.
    snow.Owner().SetLocalPosition({0, 9, 80 - Backgrounds::kLead});
    snow.lifetime = 1.5f;
    snow.maxParticles = 950;
    weather.Add<WeatherParticleEffects>().snowEffects = {snow.Owner()};

    AddSpecks(follower, "Pollen", Rgb(0xFFF6B8, 0.8f), 0.13f, 90).Owner().Add<HighwayParticleEffect>().highwayNum =
        1003;
}

}  // namespace

void AddHighwaySetting(Scene& scene) {
    scene.AddWith<HighwayManager>("Highway Manager").finishLineSignPrefab = {"Finish Line", BuildFinishLine};

    Lighting::Current().fog = true;
    Object& sun = scene.Add("Sky Light");
    sun.SetRotation(SunRotation());
    scene.AddWith<EnvironmentManager>("Environment Manager").skyLight = sun.Add<Light>();

    auto& backgrounds = scene.AddWith<Backgrounds>("Backgrounds");
    for (const HighwayPlan& plan : HighwayPlans()) {
        Object& horizon = backgrounds.Owner().AddChild(plan.look.displayName, {0, 0, -Backgrounds::kLead});
        horizon.Add<HorizonRenderer>(plan);
        horizon.SetActive(false);
        backgrounds.highwayBackgrounds.push_back({plan.look.id, {horizon}});
    }
    AddWeather(backgrounds.Owner());
}

}  // namespace velo
