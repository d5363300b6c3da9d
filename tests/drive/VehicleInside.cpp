#include "drive/VehicleInside.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/Hazard.h"
#include "game/world/Roadblock.h"

namespace velo::drive {
namespace {

/// What crashes a rider but the walls: cars, police cars, hazards and barriers.
constexpr LayerMask kTraffic =
    MaskOf(PhysicsManager::Car, PhysicsManager::CarBody, PhysicsManager::Hazard, PhysicsManager::PoliceCar);

/// The name under which the road's pools know what the collider belongs to.
const std::string& VehicleName(const Object& holder) {
    if (const Car* car = holder.GetInParent<Car>()) return car->Owner().Name();
    if (const Hazard* hazard = holder.GetInParent<Hazard>()) return hazard->Owner().Name();
    if (const Roadblock* roadblock = holder.GetInParent<Roadblock>()) return roadblock->Owner().Name();
    return holder.Name();
}

/// The most opaque of what is drawn of the collider's object, 0 when nothing is.
float DrawnOpacity(Object& holder) {
    float opacity = 0;
    for (const Renderer* renderer : holder.GetAllInChildren<Renderer>()) {
        if (renderer->Enabled()) opacity = std::max(opacity, renderer->opacity);
    }
    return opacity;
}

/// Of the vehicles whose solid colliders overlap `shape` where they stand now, the most opaque.
Value Holding(const Volume& shape) {
    std::array<Ref<Collider>, 8> holders;
    const int count = PhysicsSystem::Current().Overlap(shape, holders, kTraffic, Triggers::Ignore);
    Value inside = nullptr;
    for (const Ref<Collider>& holder : std::span(holders).first(static_cast<size_t>(count))) {
        const float opacity = DrawnOpacity(holder->Owner());
        if (inside.is_null() || opacity > inside["opacity"].get<float>()) {
            inside = {{"vehicle", VehicleName(holder->Owner())}, {"opacity", opacity}};
        }
    }
    return inside;
}

}  // namespace

Value CameraInside(const Driver&) {
    const Camera* camera = GameCamera::Exists() ? GameCamera::i()->MainCamera().Get() : nullptr;
    if (!camera) return nullptr;
    // Within a centimetre of its eye.
    return Holding({.center = camera->Owner().PrecisePosition(), .radius = 0.01f});
}

Value RiderInside(const Driver&) {
    const Player* rider = GameState::i().Player;
    if (!rider || !rider->IsAlive() || !rider->CrashCollider()) return nullptr;
    return Holding(rider->CrashCollider()->WorldVolume());
}

}  // namespace velo::drive
