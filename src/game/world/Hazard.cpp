/*
 * Switches a pooled obstacle between hidden and standing in a lane. `Setup` and `Show` both go
 * through `SetAlive`, which keeps the flag, the object, its lights and this script in step.
 */
#include "game/world/Hazard.h"

#include "engine/render/Quality.h"
#include "game/scoring/Scorable.h"
#include "game/world/HazardLight.h"
#include "game/world/SimulatedHazard.h"

namespace velo {

void Hazard::OnCreate() {
    for (HazardLight* light : Owner().GetAllInChildren<HazardLight>(Search::IncludeInactive)) {
        light->SetEnabled(false);
        if (Quality::Current().level == 0) {
            // `hazardLights` then stays empty, and `SetAlive` has no lights to switch.
            light->Owner().Destroy();
        } else {
            hazardLights.push_back(light);
        }
    }
    scorable = GetComponent<Scorable>();
}

void Hazard::Setup() {
    // Showing leaves the reservation as it is; only `Setup` and `Unreserve` clear it.
    reserved = false;
    SetAlive(false);
}

void Hazard::Show(Vec3 position, int laneNum) {
    Owner().SetPosition(position);
    laneNumber = laneNum;
    SetAlive(true);
    scorable->Reset();
}

void Hazard::ShowGhost(const SimulatedHazard& hazard) { Show(hazard.position, hazard.laneNumber); }

void Hazard::SetAlive(bool shown) {
    alive = shown;
    Owner().SetActive(shown);
    for (HazardLight* light : hazardLights) light->SetEnabled(shown);
    SetEnabled(shown);
}

}  // namespace velo
