/*
 * Runs a police car from the pool through ordinary driving, a swerve and a crash. `OnStep` leaves
 * the driving to `Car` until the rider comes near, then starts a routine that slows the car and
 * slides it to one side while `OnStep` keeps moving it forward. A collision ends both and hands
 * the body over to physics. `Show` resets the flags that choose between these states, so a reused
 * car starts afresh, and it starts the siren routine, which has no end of its own.
 */
#include "game/world/PoliceCar.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/frame/Mathfx.h"
#include "game/frame/PhysicsManager.h"
#include "game/presentation/AudioManager.h"
#include "game/rider/Player.h"
#include "game/scoring/ChallengeManager.h"
#include "game/world/CarHorn.h"
#include "game/world/RiderReference.h"

namespace velo {
namespace {

// All are distances along z: the first ahead of the rider, the other two behind. The pass has to
// be logged before the car is hidden, so `kPassedDistance` must stay below `kGoneDistance`.
constexpr float kSwerveDistance = 55, kPassedDistance = 20, kGoneDistance = 30;

}  // namespace

void PoliceCar::OnCreate() {
    Car::OnCreate();
    willChangeLanes = false;
    sirensSource = AddCarVoice(Owner(), "Sirens");
}

void PoliceCar::Setup() {
    Car::Setup();
    MatchRolloff(*sirensSource, *engineSource);
    brakeSpeed = Random().Float(20, 40);
    doesSwerve = Random().Int(0, 3) != 0;
}

void PoliceCar::Show(Vec3 origin, int lane, float laneOff, float signal, float changeLane) {
    Car::Show(origin, lane, laneOff, signal, changeLane);
    // This must come before `PlaySirens`, or it would stop the new siren routine too. Without it,
    // a swerve or siren loop from the last use could run on.
    StopAllRoutines();
    SetTopLights(false, false);
    crashed = pursuingMotorcycle = playerPassed = false;
    PlaySirens();
}

void PoliceCar::Hide() {
    Car::Hide();
    SetTopLights(false, false);
}

void PoliceCar::OnStep() {
    if (!IsAlive()) return;
    if (!player) return Car::OnStep();
    // Negative while the car is still ahead: with the rider at 100 and the car at 150 it is -50,
    // so the car is 50 ahead and within swerving distance.
    const float behindRider = ReferenceZ(*player) - Owner().Position().z;
    if (player->IsAlive() && !playerPassed && behindRider > kPassedDistance) {
        ChallengeManager::i()->LogEvent("PASS_POLICE_CAR", 1, true);
        playerPassed = true;
    }
    // The routine changes `speed` and the sideways position; the motion along the road is made
    // here, in place of `Car::OnStep`. A crashed car takes neither branch.
    if (!crashed && pursuingMotorcycle) {
        Owner().Move(kForward * (speed * Time::Delta()));
        Carry(kForward * speed);
    } else if (!crashed) {
        Car::OnStep();
        if (doesSwerve && -behindRider < kSwerveDistance)
            StartRoutine("PursueMotorcycleHelper", PursueMotorcycleHelper());
    }
    if (behindRider > kGoneDistance) Hide();
}

Routine PoliceCar::PursueMotorcycleHelper() {
    pursuingMotorcycle = true;
    SetSignalLights(true);
    SetBrakeLights(true);
    const float duration = Random().Float(2, 2.5f), startSpeed = speed;
    const float startX = Owner().Position().x, endX = 10 * Mathfx::RandomSign();
    const Quat broadside = Euler(0, startX > endX ? -35.f : 35.f, 0);
    AudioManager::i()->PlayClipAtPosition(swerveClip, Owner().Position(), 1, Random().Float(0.9f, 1));

    // In steps, so that the slide is drawn as smoothly as the motion along the road.
    for (float timer = 0; timer < duration; timer += Time::Step()) {
        const float t = timer / duration;
        // The position is read afresh at each step and only x is replaced, which keeps the
        // distance covered in `OnStep`.
        PreciseVec3 position = rigidbody->PrecisePosition();
        position.x = Mathfx::Hermite(startX, endX, t);
        rigidbody->MovePosition(position);
        rigidbody->MoveRotation(Slerp({}, broadside, t));
        // Halfway through, a car that began at 30 does 15. `pursuingMotorcycle` stays set
        // afterwards, so the car does not rejoin the traffic.
        speed = Lerp(startSpeed, 0, t);
        co_await NextStep();
    }
}

void PoliceCar::OnCollision(const Collision& collision) {
    const int layer = collision.other.Owner().Layer();
    const bool solid = layer == PhysicsManager::Car || layer == PhysicsManager::Wall || layer == PhysicsManager::Hazard;
    if (solid && IsAlive()) Crash();
}

void PoliceCar::Crash() {
    constexpr std::array kTorques{6500.f, -6500.f, 3000.f, -3000.f};
    // Only the first hit frees the body and gives it the speed it was driving at. Later hits just
    // replace the spin.
    if (!crashed) {
        // Held as traffic is, it would stop dead and ignore the torque.
        StopRoutine("PursueMotorcycleHelper");
        rigidbody->constraints = Freeze::None;
        rigidbody->velocity = kForward * speed;
    }
    crashed = true;
    rigidbody->angularVelocity = kZero;
    rigidbody->AddTorque(Owner().Right() * Random().Pick(kTorques));
}

void PoliceCar::PlaySirens() { StartRoutine(PlaySirensHelper()); }

Routine PoliceCar::PlaySirensHelper() {
    co_await Seconds(Random().Float(0, 0.3f));
    sirensSource->loop = true;
    if (!sirenClips.empty()) sirensSource->SetClip(Random().Pick(sirenClips));
    sirensSource->Play();
    // The two pairs of lamps take turns, 0.3 seconds each.
    for (bool first = true;; first = !first) {
        SetTopLights(first, !first);
        co_await Seconds(0.3f);
    }
}

void PoliceCar::SetTopLights(bool firstPair, bool secondPair) {
    for (size_t lamp = 0; lamp < topLights.size(); ++lamp)
        topLights[lamp]->SetEnabled(lamp < 2 ? firstPair : secondPair);
}

}  // namespace velo
