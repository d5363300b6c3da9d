#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/map/MapView.h"
#include "game/map/WorldMapPinUI.h"

namespace velo {

/// Moves the map's camera at once so that the ground point of the named pin stands at that place of the screen, as
/// fractions of it from bottom-left, as near as the map's edges let it; false when there is no such pin.
inline bool PutPinPointAt(const std::string& name, Vec2 place) {
    const Camera& camera = *Camera::Main();
    for (const WorldMapPinUI* pin : World::Current().FindAll<WorldMapPinUI>()) {
        if (pin->Owner().Name() != name || !pin->Visible() || !pin->MapPoint()) continue;
        const Vec3 point = pin->MapPoint()->Position();
        const Ray ray = camera.ScreenPointToRay(place * camera.PixelSize());
        MapView::i()->MoveBy(point - ray.PointAt((point.y - ray.origin.y) / ray.direction.y), true);
        return true;
    }
    return false;
}

}  // namespace velo
