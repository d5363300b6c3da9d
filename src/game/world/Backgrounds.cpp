/*
 * The announcement of a highway switches the scenery pieces on or off by its id, while each step
 * moves only this object's z, leaving x and y as placed.
 */
#include "game/world/Backgrounds.h"

#include "game/presentation/GameCamera.h"
#include "game/world/HighwayManager.h"

namespace velo {

void Backgrounds::OnEnable() {
    Listen(HighwayManager::highwaySpawnedEvent, [this](const Highway& highway) {
        for (const HighwayBackground& background : highwayBackgrounds) {
            for (Object* piece : background.transforms) piece->SetActive(background.id == highway.id);
        }
    });
}

void Backgrounds::OnStep() {
    Owner().SetPosition(WithZ(Owner().Position(), GameCamera::i()->CameraTransform().Position().z + kLead));
}

}  // namespace velo
