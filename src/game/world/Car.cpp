/*
 * Takes a pooled car through its life, apart from the driving. OnCreate collects the body
 * renderers, and Setup fetches the components and hides the car. After that Show or ShowGhost
 * fills in the timers and leaves the rest to Place, and Hide makes it idle again, so that one
 * object serves many times. A hit by the motorcycle during invincibility hands the body over to
 * physics.
 */
#include "game/world/Car.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "game/frame/GameState.h"
#include "game/frame/Mathfx.h"
#include "game/frame/PhysicsManager.h"
#include "game/rider/MotorcycleManager.h"
#include "game/rider/Player.h"
#include "game/scoring/Scorable.h"
#include "game/world/CarHorn.h"
#include "game/world/CarLight.h"
#include "game/world/CarManager.h"
#include "game/world/EnvironmentManager.h"
#include "game/world/PowerUpManager.h"
#include "game/world/SimulatedCar.h"
#include "game/world/SpawnManager.h"

namespace velo {
namespace {

constexpr float kCruisingSpeed = 40;

bool IsBodywork(const Renderer& renderer) {
    const MaterialPtr material = renderer.SharedMaterial();
    const Shader* shader = material ? &material->GetShader() : nullptr;
    return shader == &CarManager::HighQualityCarShader() || shader == &CarManager::LowQualityCarShader();
}

}  // namespace

float Car::LaneOffset() { return Random().Float(-2, 2); }

float Car::RandomLaneChangeLength() { return Random().Float(2.8f, 6); }

void Car::OnCreate() {
    if (frontLights) frontLights->Owner().Destroy();
    for (Renderer* light : headLights) light->Owner().Destroy();
    horn = AddComponent<CarHorn>();
    // The body is known by its shader, so its material must already carry one of the two car
    // shaders when this search runs. Inactive parts count too.
    for (Renderer* renderer : Owner().GetAllInChildren<Renderer>(Search::IncludeInactive)) {
        if (IsBodywork(*renderer)) bodyRenderers.push_back(renderer);
    }
    SetShaders(Quality::Current().level > 1);
}

void Car::SetShaders(bool high) {
    const TexturePtr sky = EnvironmentManager::i()->CurrentCubemap();
    // These materials are shared, so the change reaches everything else that uses them.
    for (const Renderer* renderer : bodyRenderers) {
        Material& material = *renderer->SharedMaterial();
        material.SetShader(high ? CarManager::HighQualityCarShader() : CarManager::LowQualityCarShader());
        if (high && sky) material.SetTexture("_Cubemap", sky);
        material.SetMainColor(Rgb(0xCCCCCC));
    }
}

void Car::Setup() {
    if (shadow) shadow->Owner().SetLocalPosition({0, 0.05f, 0});
    rigidbody = GetComponent<Rigidbody>();
    engineSource = GetComponent<AudioSource>();
    engineSource->volume = 0.75f;
    horn->Setup(Owner().Name(), *engineSource);
    scorable = GetComponent<Scorable>();
    carLights = Owner().GetAllInChildren<CarLight>();
    // The qualified name runs this class's Hide even in a derived car, whose own Setup may not
    // have finished yet.
    Car::Hide();
}

void Car::Show(Vec3 origin, int lane, float laneOff, float signal, float changeLane) {
    brainType = BrainType::Classic;
    signalSeed = -1;
    secondsUntilSignal = signal;
    secondsUntilLaneChange = changeLane;
    changeLaneLength = RandomLaneChangeLength();
    Place(origin, lane, laneOff);
}

void Car::ShowGhost(const SimulatedCar& simulatedCar) {
    brainType = BrainType::Ghost;
    signalSeed = simulatedCar.signalSeed;
    secondsUntilSignal = simulatedCar.secondsUntilSignal;
    secondsUntilLaneChange = simulatedCar.secondsUntilLaneChange;
    changeLaneLength = simulatedCar.changeLaneLength;
    Place(simulatedCar.currentPosition, simulatedCar.currentLane, simulatedCar.laneOffset);
}

void Car::Place(Vec3 origin, int lane, float laneOff) {
    const SpawnManager& lanes = *SpawnManager::i();
    // Nothing below runs for an unknown lane, so a hidden car stays hidden.
    if (!lanes.LaneExists(lane)) return;  // It may come from a file.
    player = GameState::i().Player;
    scorable->Reset();
    currentLane = lane;
    laneOffset = laneOff;
    alive = true;
    aliveTime = 0;
    // ParkedOnShoulder looks at currentLane, so the lane has to be set before the state and the
    // speed are chosen.
    drivingState = ParkedOnShoulder() ? DrivingState::Stopped : DrivingState::Driving;
    speed = ParkedOnShoulder() ? 0 : kCruisingSpeed;

    rigidbody->constraints = Freeze::PositionY | Freeze::Rotation;
    rigidbody->velocity = rigidbody->angularVelocity = kZero;
    // The x of the origin is dropped: a lane centred at 6 with an offset of -1.5 puts the car at
    // 4.5, whatever x came in.
    Owner().SetPose(WithX(origin, lanes.LaneNumberToPosition(lane) + laneOff), {});
    // The car may have been hidden while blinking or braking, so both kinds of light start dark.
    SetSignalLights(false);
    SetBrakeLights(false);
    SetGlows(true);
    SetEnabled(true);
    Owner().SetActive(true);
}

void Car::Hide() {
    // A reservation ends here too, so a car that is to be kept back again must be reserved again.
    reserved = alive = false;
    engineSource->Stop();
    Owner().SetActive(false);
    SetGlows(false);
    SetEnabled(false);
}

bool Car::ParkedOnShoulder() const { return SpawnManager::i()->LaneIsShoulder(currentLane); }

void Car::SetSignalLights(bool on) {
    for (Renderer* light : signalLights) light->SetEnabled(on);
}

void Car::SetBrakeLights(bool on) {
    if (brakeLights) brakeLights->SetEnabled(on);
}

void Car::SetGlows(bool on) {
    for (CarLight* light : carLights) light->SetEnabled(on);
}

void Car::OnCollision(const Collision& collision) {
    if (collision.other.Owner().Layer() != PhysicsManager::Motorcycle || !PowerUpManager::i()->Invincible()) return;
    Rigidbody& body = *rigidbody;
    body.isKinematic = false;
    body.detectCollisions = true;
    body.drag = 1;
    body.constraints = Freeze::None;
    // Scaling by mass gives light and heavy cars the same push: at mass 2 the upward force is
    // 1700, and the acceleration is 850 at any mass.
    body.AddForce(Vec3{Mathfx::RandomSign(50, 70), 85, 5} * body.mass * 10.f);
    body.AddTorque(Vec3{0, 0, 100} * body.mass);
    auto& crumbs = MotorcycleManager::i()->carHitCrumbs;
    if (!crumbs.empty()) Random().Pick(crumbs).Play();
}

}  // namespace velo
