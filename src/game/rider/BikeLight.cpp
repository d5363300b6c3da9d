/*
 * Switches a lamp's meshes, glass and glow quads, and dims and shrinks the glow as the camera
 * turns to look the way the lamp points. OnCreate notes the quads' authored strength and scale,
 * and each update starts from those, so the changes do not pile up.
 */
#include "game/rider/BikeLight.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/presentation/CameraManager.h"

namespace velo {

void BikeLight::OnCreate() {
    // Entries are matched to quads by index, so overlayQuads must keep its order and length from
    // here on.
    for (Renderer* quad : overlayQuads) {
        const Material& glow = *quad->SharedMaterial();
        billboardLights_.push_back({glow.GetFloat("_Strength"), glow.GetFloat("_Scale")});
    }
    mainCameraTrans_ = World::Current().FindWithTag("MainCamera");
    Hide();
}

void BikeLight::OnEnable() {
    Listen(CameraManager::mainCameraUpdatedEvent, [this](Camera& camera) { mainCameraTrans_ = camera.Owner(); });
}

void BikeLight::OnStep() {
    // The check matters: an update enables quads by angle alone and would light a hidden lamp.
    if (visible_) UpdateVisibility();
}

void BikeLight::Show() {
    Switch(true);
    UpdateVisibility();
}

void BikeLight::Hide() { Switch(false); }

void BikeLight::Switch(bool on) {
    for (Renderer* renderer : renderers) renderer->SetEnabled(on);
    for (Renderer* quad : overlayQuads) quad->SetEnabled(on);
    UpdateMeshIntensity(on);
    visible_ = on;
}

void BikeLight::UpdateMeshIntensity(bool enabled) {
    if (glassMaterial) glassMaterial->SetFloat("_Strength", enabled ? 1000 : 1);
}

void BikeLight::UpdateVisibility() {
    if (!mainCameraTrans_) return;
    const float facing = Dot(mainCameraTrans_->Forward(), Owner().Forward());
    // The dimming starts 0.1 before the shrinking. With a range of 0.2 to 0.8 and a facing of 0.5,
    // the scale is half way, at 0.875 of full, while `faded` is already 0.57.
    const float faded = InverseLerp(viewAngleRange.min - 0.1f, viewAngleRange.max, facing);
    for (size_t index = 0; index < billboardLights_.size(); ++index) {
        const auto [maxStrength, scale] = billboardLights_[index];
        overlayQuads[index]->SetEnabled(facing < viewAngleRange.max);
        Material& glow = overlayQuads[index]->OwnMaterial();
        glow.SetFloat("_Scale", Lerp(scale, 0.75f * scale, viewAngleRange.InverseLerp(facing)));
        glow.SetFloat("_Strength", Lerp(maxStrength, 0.02f, faded));
    }
}

}  // namespace velo
