/*
 * Animates the title's truck and keeps its paint in step with the quality level and the sky.
 * OnStart gathers the body's renderers, which UpdateShaders then repaints whenever either setting
 * changes. The wheels turn in OnStep, while a routine without end drifts the truck from side to
 * side.
 */
#include "game/screens/TitleTruck.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/frame/Mathfx.h"
#include "game/frame/QualityManager.h"
#include "game/world/CarManager.h"
#include "game/world/EnvironmentManager.h"

namespace velo {

void TitleTruck::OnCreate() { audioSource_ = GetComponent<velo::AudioSource>(); }

void TitleTruck::OnEnable() {
    Listen(EnvironmentManager::environmentChangedEvent, [this](int) { UpdateShaders(); });
    Listen(QualityManager::qualityChangedEvent, [this](bool) { UpdateShaders(); });
}

void TitleTruck::OnStart() {
    truckRenderers_ = truckBodyTransform->GetAllInChildren<Renderer>(Search::IncludeInactive);
    // Shadow renderers are taken out here, so that UpdateShaders doesn't give them car paint.
    std::erase_if(truckRenderers_, [](const Renderer* each) { return Contains(each->Owner().Name(), "shadow"); });
    UpdateShaders();
    StartRoutine("TruckDriveHelper", TruckDriveHelper());
}

// Before OnStart the list is empty, so an event that comes early changes nothing.
void TitleTruck::UpdateShaders() {
    const bool high = Quality::Current().level >= 2;
    for (const Renderer* renderer : truckRenderers_) {
        // The shared material is changed, so whatever else uses it changes too.
        Material& paint = *renderer->SharedMaterial();
        paint.SetShader(high ? CarManager::HighQualityCarShader() : CarManager::LowQualityCarShader());
        const TexturePtr sky = EnvironmentManager::i()->CurrentCubemap();
        // With no cubemap at hand, the material keeps the texture it has.
        if (high && sky) paint.SetTexture("_Cubemap", sky);
    }
}

void TitleTruck::OnStep() {
    constexpr float kDegreesPerSecond = 1000;
    // Scaled by the frame's time: a frame of 0.02 seconds turns a wheel by 20 degrees.
    for (Object* wheel : wheelTransforms) wheel->Rotate({kDegreesPerSecond * Time::Delta(), 0, 0});
}

Routine TitleTruck::TruckDriveHelper() {
    while (true) {
        const float length = Random().Float(2, 8);
        // Each leg starts from where the truck now is, so legs join without a jump.
        const float from = Owner().Position().x, to = Random().Float(-4.5f, -1.8f);
        for (float timer = 0; timer < length; timer += Time::Delta()) {
            Owner().SetPosition(WithX(Owner().Position(), Mathfx::Hermite(from, to, timer / length)));
            co_await NextFrame();
        }
        Owner().SetPosition(WithX(Owner().Position(), to));
    }
}

}  // namespace velo
