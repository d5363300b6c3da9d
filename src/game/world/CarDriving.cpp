/*
 * Drives a shown car one step at a time. Braking, engine sound and wheels come first, and need a
 * local rider and the Driving state; then Think may start a signal, Drive moves the car and Blink
 * works the lamps. A lane change goes from Driving through Signaling and ChangingLanes back to
 * Driving, while a Stopped car stays put and blinks.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/frame/Mathfx.h"
#include "game/rider/Player.h"
#include "game/world/Car.h"
#include "game/world/CarHorn.h"
#include "game/world/PvPSpawnManager.h"
#include "game/world/RiderReference.h"
#include "game/world/SpawnManager.h"

namespace velo {
namespace {

constexpr float kBlinkPeriod = 0.4f;
constexpr float kBrakingDistance = 100;
// How near the rider has to be for each.
constexpr float kEngineDistance = 100, kWheelDistance = 30, kHornDistance = 15;

}  // namespace

void Car::OnStep() {
    if (player && drivingState == DrivingState::Driving) {
        BrakeForRoadblock();
        LiveUpNear(std::abs(ReferenceZ(*player) - Owner().Position().z));
    }
    Think();
    Drive();
    Blink();
    aliveTime += Time::Delta();
}

// The floor of 0 keeps a braking car from rolling back: from 40, at 25 a second, it stands after
// 1.6 seconds.
void Car::Decelerate() { speed = Clamp(speed - brakeSpeed * Time::Delta(), 0, 500); }

void Car::BrakeForRoadblock() {
    const float distance = SpawnManager::i()->DistanceToNextRoadblock(frontTransform->Position().z);
    if (distance <= 0 || distance >= kBrakingDistance) return;
    Decelerate();
    SetSignalLights(true);
    SetBrakeLights(true);
}

void Car::LiveUpNear(float riderDistance) {
    if (riderDistance < kEngineDistance && !engineSource->IsPlaying()) engineSource->Play();
    if (riderDistance > kEngineDistance && engineSource->IsPlaying()) engineSource->Stop();
    engineSource->pitch = Time::Scale();
    // The draw is made anew at each step, so the chance of a honk grows with the time spent close
    // to the rider.
    if (riderDistance < kHornDistance && Random().Int(0, 250) == 0) horn->Honk();
    if (riderDistance >= kWheelDistance) return;
    for (Object* wheel : wheelTransforms) {
        if (wheel) wheel->Rotate({speed * 20 * Time::Delta(), 0, 0});
    }
}

void Car::Think() {
    const bool driving = drivingState == DrivingState::Driving;
    if (brainType == BrainType::Ghost) {
        const float clock = PvPSpawnManager::i()->SpawningTime();
        // With a seed of 2, a clock that goes from 6.9 to 7.1 folds to 1.9 and 2.1 and so crosses
        // it. A seed of -1 is never crossed, as folded times are not negative.
        const bool crossed = lastSpawningTime > 0 && Repeat(lastSpawningTime, ChangeLaneSeedMax()) < signalSeed &&
                             Repeat(clock, ChangeLaneSeedMax()) > signalSeed;
        if (driving && crossed) StartSignal();
        // Kept in every driving state, so a moment that passes during a lane change is not made up
        // for afterwards.
        lastSpawningTime = clock;
    } else if (driving && willChangeLanes && aliveTime > secondsUntilSignal) {
        StartSignal();
        willChangeLanes = false;
    }
}

void Car::StartSignal() {
    // Chosen now rather than when the change starts, so that the side that blinks matches the
    // move.
    changingToLane = SpawnManager::i()->ClosestAvailableLane(currentLane);
    drivingState = DrivingState::Signaling;
}

void Car::StartLaneChange() {
    drivingState = DrivingState::ChangingLanes;
    changingLaneTime = 0;
    changingLaneStartXPos = Owner().Position().x;
    changingLaneEndXPos = SpawnManager::i()->LaneNumberToPosition(changingToLane);
}

void Car::Drive() {
    if (drivingState == DrivingState::Stopped) return Carry(kZero);
    const PreciseVec3 start = Owner().PrecisePosition();
    PreciseVec3 position = start;
    if (drivingState == DrivingState::ChangingLanes) {
        // Tested before the time is added, so the last step runs with a progress of exactly 1 and
        // the car ends on its target x.
        const bool arrived = changingLaneTime > changeLaneLength;
        const float progress = arrived ? 1 : InverseLerp(0, changeLaneLength, changingLaneTime);
        position.x = Mathfx::Hermite(changingLaneStartXPos, changingLaneEndXPos, progress);
        changingLaneTime += Time::Delta();
        if (arrived) {
            drivingState = DrivingState::Driving;
            currentLane = changingToLane;
            SetSignalLights(false);
        }
    } else if (drivingState == DrivingState::Signaling && aliveTime - secondsUntilSignal > secondsUntilLaneChange) {
        StartLaneChange();
    }
    position.z += speed * Time::Delta();
    Owner().SetPrecisePosition(position);
    // While time stands still the delta is 0, which must not be divided by.
    if (Time::Delta() > 0) Carry(Vec3(position - start) / Time::Delta());
}

// Written positions alone say nothing of speed: this is what lets what the car pushes move on with it.
void Car::Carry(Vec3 velocity) {
    if (rigidbody && !rigidbody->Simulated()) rigidbody->velocity = velocity;
}

// Every car blinks in step with the game's clock.
void Car::Blink() {
    if (drivingState == DrivingState::Driving) return;
    // The folded time drops when a period ends: from 0.39 to 0.41 seconds it falls from 0.39 to
    // 0.01, so a flip comes due about every 0.4 seconds.
    const bool due = Repeat(lastEmergencyLightBlinkTime, kBlinkPeriod) > Repeat(Time::Now(), kBlinkPeriod);
    lastEmergencyLightBlinkTime = Time::Now();
    if (!due || signalLights.empty()) return;
    if (drivingState == DrivingState::Stopped) {
        SetSignalLights(!signalLights[0]->Enabled());
    } else if (signalLights.size() == 2) {
        Renderer& light = *signalLights[changingToLane > currentLane ? 1 : 0];
        light.SetEnabled(!light.Enabled());
    }
}

}  // namespace velo
