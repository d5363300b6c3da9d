#pragma once

#include <vector>

#include "game/frame/Script.h"

namespace velo {

class AudioSource;
class CarHorn;
class CarLight;
class Player;
class Renderer;
class Rigidbody;
class Scorable;
struct SimulatedCar;

/// A pooled vehicle. It drives down its lane, may signal and change to the next one, or stands on a shoulder with its
/// hazard lights on. Its object also has a `Rigidbody`, a `Scorable` and an `AudioSource` with the engine's loop.
class Car : public Script {
public:
    /// What decides when it signals.
    enum class BrainType {
        Classic = 0,  ///< Its own timers.
        Ghost = 1,    ///< The course's clock, so that every run of a course sees the same traffic.
    };
    enum class DrivingState { Stopped = 0, Driving = 1, Signaling = 2, ChangingLanes = 3 };

    int index = 0;     ///< Its place in the pool, by which a match names it.
    float length = 1;  ///< It claims the road this far ahead of and behind its centre.
    Ref<Object> frontTransform;
    std::vector<Ref<Object>> wheelTransforms;
    /// Traffic is seen from behind, so these two are removed at creation.
    std::vector<Ref<Renderer>> headLights;
    Ref<Renderer> frontLights;
    std::vector<Ref<Renderer>> signalLights;  ///< Left, then right.
    Ref<Renderer> brakeLights;
    Ref<Renderer> shadow;

    /// A random offset from the middle of a lane.
    static float LaneOffset();
    /// Seconds.
    static float RandomLaneChangeLength();
    /// The period of the course's clock, within which a signal seed lies. Seconds.
    static constexpr float ChangeLaneSeedMax() { return 5; }

    /// Makes a new car ready for the pool, and hidden.
    virtual void Setup();
    /// Puts it in a lane at the y and z of `origin`. It signals after `signal` seconds, and pulls over `changeLane`
    /// seconds later.
    virtual void Show(Vec3 origin, int lane, float laneOff, float signal, float changeLane);
    void ShowGhost(const SimulatedCar& simulatedCar);
    virtual void Hide();

    /// Gives the body's shared materials one of the two car shaders.
    void SetShaders(bool high);

    bool IsAlive() const { return alive; }
    bool IsReserved() const { return reserved; }
    /// Keeps it from the pool's random picks until it is next hidden.
    void Reserve() { reserved = true; }
    void Unreserve() { reserved = false; }
    /// During a lane change, still the old one.
    int CurrentLane() const { return currentLane; }
    bool ParkedOnShoulder() const;
    DrivingState State() const { return drivingState; }
    float Speed() const { return speed; }

protected:
    void OnCreate() override;
    void OnStep() override;

    void SetSignalLights(bool on);
    void SetBrakeLights(bool on);
    /// Gives the held body the velocity at which it is driven.
    void Carry(Vec3 velocity);

    Ref<Player> player;  ///< The local rider at the time of showing.
    Ref<Rigidbody> rigidbody;
    Ref<AudioSource> engineSource;
    float speed = 0;        ///< Units a second along +z.
    float brakeSpeed = 25;  ///< The speed that it loses in a second of braking.
    /// Never set again, so a car changes lanes by its own timers only once in a run.
    bool willChangeLanes = true;

private:
    void OnDestroy() override { Owner().Destroy(); }
    void OnCollision(const Collision& collision) override;

    void Place(Vec3 origin, int lane, float laneOff);
    void SetGlows(bool on);
    void Decelerate();
    void BrakeForRoadblock();
    void LiveUpNear(float riderDistance);
    void Think();
    void StartSignal();
    void StartLaneChange();
    void Drive();
    void Blink();

    BrainType brainType = BrainType::Classic;
    DrivingState drivingState = DrivingState::Stopped;
    bool alive = false, reserved = false;
    int currentLane = 0, changingToLane = 0;
    float laneOffset = 0;
    float aliveTime = 0;  ///< Seconds since it was shown.
    float secondsUntilSignal = 0, secondsUntilLaneChange = 0;
    float changeLaneLength = 0, changingLaneTime = 0;  ///< Seconds: the whole of the change, and so far.
    float changingLaneStartXPos = 0, changingLaneEndXPos = 0;
    float signalSeed = -1;        ///< When in each period of the course's clock it signals; never unless above 0.
    float lastSpawningTime = -1;  ///< That clock at the last step.
    float lastEmergencyLightBlinkTime = 0;

    Ref<CarHorn> horn;
    Ref<Scorable> scorable;
    std::vector<Ref<CarLight>> carLights;
    std::vector<Ref<Renderer>> bodyRenderers;
};

}  // namespace velo
