/*
 * Applies a highway's sky, ambient colour and sky light, once at creation and again whenever the
 * highway changes. Each pass ends by announcing the highway's number.
 */
#include "game/world/EnvironmentManager.h"

#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "game/persistence/BundleManager.h"
#include "game/world/HighwayManager.h"

namespace velo {
namespace {

constexpr int kFallbackSky = 1000, kDesert = 1001;
constexpr float kShadowStrength = 0.45f;

MaterialPtr LoadSky(int highway) {
    return BundleManager::i()->LoadResource<Material>("Skyboxes", fmt::format("Highway {}", highway));
}

}  // namespace

void EnvironmentManager::OnCreate() { SetEnvironment(HighwayManager::i()->CurrentHighwayPrefab()); }

void EnvironmentManager::OnEnable() {
    // The number in the event is not needed: `SetHighway` stores the new prefab before it raises
    // the event.
    Listen(HighwayManager::highwayChangedEvent,
           [this](int) { SetEnvironment(HighwayManager::i()->CurrentHighwayPrefab()); });
}

void EnvironmentManager::SetEnvironment(const HighwayLook& highway) {
    skyboxMaterial_ = LoadSky(highway.id);
    // If this fails too, the skybox stays null and `CurrentCubemap` returns null.
    if (!skyboxMaterial_) skyboxMaterial_ = LoadSky(kFallbackSky);
    Lighting::Current().skybox = skyboxMaterial_;
    Lighting::Current().ambientEquator = highway.id == kDesert ? ambientEquatorDesertColor : ambientEquatorColor;
    skyLight->color = highway.skyLightColor;
    skyLight->intensity = highway.skyLightIntensity;
    skyLight->shadowStrength = kShadowStrength;
    // Raised last, so that listeners already find the new sky in `CurrentCubemap`.
    environmentChangedEvent.Raise(highway.id);
}

}  // namespace velo
