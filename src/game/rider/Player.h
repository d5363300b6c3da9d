#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "game/frame/Script.h"
#include "game/rider/ConfiguredItem.h"
#include "game/rider/MotorcycleControlScheme.h"

namespace velo {

class AudioSource;
class Bike;
class Character;
class CharacterAnimator;
class CharacterController;
class FloatingName;
class FloatingText;
class Helmet;
class MotorcycleAnimation;
class MotorcycleAnimator;
class MotorcycleEngine;
class ParticleSystem;
class PlayerSpawner;
class Ragdoll;
class Rigidbody;
class ScoreCollider;
struct GameSettings;

/// A rider on a motorcycle: the player's own, an opponent, a ghost, or one that is on show in a menu. It reads no
/// input. Whoever drives it writes `isBraking` and `isBoosting` and calls `Turn`, or places it with `SetTransform`.
///
/// It faces against its direction of travel, and one unit of speed is 0.75 world units a second.
class Player : public Script {
public:
    static inline Event<Player&> boostStartEvent;
    static inline Event<Player&> boostEndEvent;
    /// With the layer of what was hit, or `kNoLayer`.
    static inline Event<Player&, int> motorcycleCrashedEvent;

    static constexpr int kNoLayer = -1;
    static constexpr int kRandomTrick = -1;
    static constexpr float kStraightAhead = 180;  ///< Degrees of yaw.

    // Set by the template.
    std::shared_ptr<GameSettings> gameSettings;
    Template characterControllerPrefab;
    Vec3 groundOffset;                  ///< From the sphere to the rider.
    float turnAnimationMultilpier = 1;  ///< Scales the lean of the clip rig.
    Ref<Object> vehicleModel;           ///< What the bike and the figure hang under.
    Ref<Object> mesh;                   ///< What the clip rig animates.
    Ref<Object> firstPersonViewTransform, thirdPersonViewTransform;
    Ref<Object> floatingTextTrans;
    Ref<Object> crashCollidersGO;  ///< What the wreck tumbles on.
    Ref<velo::ScoreCollider> scoreCollider;
    std::vector<Ref<ParticleSystem>> flameParticles;
    Ref<ParticleSystem> backSmokeParticles, respawnParticles;

    // Set by the `PlayerSpawner`.
    Ref<Character> character;
    Ref<Bike> bike;
    Ref<Helmet> helmet;

    // Written by whoever drives the rider.
    bool isBraking = false;
    bool isBoosting = false;

    /// Only such a rider changes its own speed, and reports towards the player's goals.
    bool PlayerControlled() const { return playerControlled_; }
    void SetPlayerControlled(bool controlled) { playerControlled_ = controlled; }
    MotorcycleControlScheme ControlScheme() const { return controlScheme_; }
    void SetControlScheme(MotorcycleControlScheme scheme) { controlScheme_ = scheme; }

    // Its parts.
    Ref<velo::PlayerSpawner> PlayerSpawner() const { return playerSpawner_; }
    Ref<velo::ScoreCollider> ScoreCollider() const { return scoreCollider; }
    Ref<velo::FloatingName> FloatingName() const { return floatingName_; }
    Ref<Ragdoll> RiderRagdoll() const { return riderRagdoll_; }
    Ref<velo::MotorcycleAnimation> MotorcycleAnimation() const { return motorcycleAnimation_; }
    Ref<velo::MotorcycleAnimator> MotorcycleAnimator() const { return motorcycleAnimator_; }
    void SetMotorcycleAnimator(Ref<velo::MotorcycleAnimator> animator) { motorcycleAnimator_ = animator; }
    Ref<velo::CharacterAnimator> CharacterAnimator() const { return characterAnimator_; }
    void SetCharacterAnimator(Ref<velo::CharacterAnimator> animator) { characterAnimator_ = animator; }
    const ConfiguredItem& ConfiguredCharacter() const { return configuredCharacter_; }
    void SetConfiguredCharacter(ConfiguredItem item) { configuredCharacter_ = std::move(item); }
    const ConfiguredItem& ConfiguredMotorcycle() const { return configuredMotorcycle_; }
    void SetConfiguredMotorcycle(ConfiguredItem item) { configuredMotorcycle_ = std::move(item); }
    /// The key of the rider's record, ragdoll and voice.
    std::string GetCharacterID() const;

    // Speed (Player.cpp).
    static constexpr float MinSpeed() { return 70; }
    static constexpr float MaxSpeed() { return 175; }
    float Speed() const { return speed_; }
    float VisibleSpeed() const { return speed_; }
    /// Keeps it between the two limits, and tells the engine.
    void SetSpeed(float speed);
    /// Does neither.
    void SetRawSpeed(float speed) { speed_ = speed; }
    /// Speed for each fixed step.
    float BrakeSpeed() const { return brakeSpeed_; }
    float AccelerationSpeed() const { return accelerationSpeed_; }
    /// The brake's reserve, 100 when full.
    float BrakePower() const { return brakePower_; }
    void SetBrakePower(float power) { brakePower_ = power; }
    bool CrashesWhenBraking() const { return crashesWhenBraking_; }
    void SetCrashesWhenBraking(bool crashes) { crashesWhenBraking_ = crashes; }
    bool InfiniteBoosts() const { return infiniteBoosts_; }
    void SetInfiniteBoosts(bool infinite) { infiniteBoosts_ = infinite; }
    bool BurstingFlames() const { return burstingFlames_; }
    /// The reward for a close call. Only a real-time match uses `difference`.
    void IncreaseSpeed(float difference);
    /// A short spit of flame.
    void RevEngine();
    void SetFlames(bool lit, bool updateAudio);
    void StopAudio();

    // Steering (PlayerSteering.cpp). Values are in -1..1, positive to the right.
    /// Call it once a frame. The heading stays where it is left.
    void Turn(float x);
    /// Leans without turning.
    void GhostTurn(float x);
    float TurnValue() const { return turnValue_; }
    /// Degrees of yaw.
    void SetRotation(float targetAngle);
    void SetLeanRotation(float lean);
    void StopTurningImmediately();
    /// Steers against the present lean for a moment.
    void ForceTurn();

    // The sphere that carries it, and the cameras' anchors (PlayerSteering.cpp).
    void SetTransform(Vec3 position, Quat rotation);
    void SetKinematic(bool kinematic);
    Ref<CharacterController> GhostMotorcycle() const { return characterController_; }
    Ref<Rigidbody> GhostRigidbody() const;
    Vec3 GhostPosition() const;
    Ref<Object> ThirdPersonTransform() const;
    Ref<Object> BirdseyeViewTransform() const;
    Ref<Object> FirstPersonTransform() const;
    /// "Front Tire Left View", "Front Tire Right View", "Left View" or "Right View".
    Ref<Object> GetView(std::string_view name) const;
    /// The rider's own object, for the empty string.
    Ref<Object> TransformForStr(std::string_view name) const;

    // Crashing and coming back (PlayerCrash.cpp).
    bool IsAlive() const { return alive_; }
    bool IsRespawning() const { return respawning_; }
    /// The box of the rider and the bike, whether it can crash them now or not.
    Ref<Collider> CrashCollider() const { return crashCollider_; }
    void Crash(Object* crashObject, int collisionLayer);
    void GhostCrash(bool ghostIsAlive);
    void Respawn() { RespawnInSeconds(0); }
    void RespawnInSeconds(float seconds);
    void RespawnSetup();
    void SpawnRagdoll();
    void SetCanCrash(bool crash);
    void SetCanScore(bool score);
    /// Only walls crash an invincible rider.
    void MakeInvincible(bool invincible);
    void SlideAndStop();
    void StopAllCollisions();
    void StopCollisions();
    /// The ragdoll's place during the crash sequence, and otherwise the rider's.
    Vec3 GetLocation() const;
    void OnCollision(const Collision& collision) override;

    // The run's statistics (PlayerStatistics.cpp).
    float DistanceTraveled() const { return distanceTraveled_; }  ///< Miles of 500 units.
    float RawDistanceTraveled() const { return rawDistanceTraveled_; }
    bool LogStats() const { return loggingStats_; }
    void SetLogStats(bool log) { loggingStats_ = log; }

    // Showing off (PlayerShow.cpp).
    void AnimateDriveIn(bool firstRun);
    void AnimateDriveIn2();
    /// 0 is the wheelie, 1 and 2 are gestures. Any number but these and `kRandomTrick` is ignored.
    void Taunt(int trick);
    void TauntWithoutVO(int trick);
    void TauntWheelie();
    void StoreTaunt();
    /// For as long as any taunt plays.
    bool DoingTrick() const;
    void SetDoingTrick(bool doing) { doingTrick_ = doing; }
    bool TitleDriving() const { return titleDriving_; }
    void StartTitleDriving();
    void StopTitleDriving(bool resetPos);
    void StartLeanDriving();
    void StandIdle();
    void StandTaunt();
    /// For developers: slow motion, until `Speedup` or the release of a shift key.
    void Slowdown();
    void Speedup();

    // Looks (PlayerLooks.cpp).
    /// Empty for the name in the rider's record.
    void ShowName(std::string_view name);
    void HideName();
    void ShowFloatingText(const std::string& text, Vec3 offset = {});
    void SetVisibility(bool visible);
    bool FirstPerson() const { return firstPerson_; }
    void SetFirstPersonView(bool firstPerson);
    void SetColor(Color color);
    void ShowFrontLights(bool lit);
    void SetBike(const std::string& bikeName);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CreateLabels();
    /// Shows the dashboard's figure while the rider rides and looks at it.
    void ShowCockpit();
    void CreateSphere();
    /// Null without a bike.
    MotorcycleEngine* Engine() const;

    void StepBrake(float startSpeed);
    void StepBoost(float startSpeed);
    void ChangeSpeed(float change, float startSpeed);
    void StepBrakeSound();
    void FollowSphere();
    void PlayBooster(bool burning);
    Routine BurstSpeedHelper(float amount);
    Routine BurstFlamesHelper(float seconds);
    void EndBurst();
    Routine ForceTurnHelper();

    void ReportCrashInto(const Object& obstacle) const;
    void LaunchRagdoll();
    void ReleaseWreck();
    void EnableRigs(bool enabled);
    void PlayHitSound(int collisionLayer);
    Routine ScreamHelper();
    Routine RespawnHelper(float seconds);

    /// Towards the player's goals, if this is the player's rider.
    void ReportProgress(std::string_view targetType, int amount, bool accumulate) const;
    Routine StatisticsHelper();
    Routine DistanceHelper();
    Routine AliveTimeHelper();
    Routine BoostTimeHelper();

    bool StartTrick(int trick);
    void PlayTrick(int trick);
    void DriveInTaunt(int firstTrick);
    Routine DriveInTauntHelper(bool firstRun);
    /// The player has begun to steer, and a drive-in must no longer straighten the bike.
    bool Steered() const;
    Routine Swerve(float seconds, float strength);
    Routine DriveInHelper(bool firstRun);
    Routine DriveInHelper2();
    Routine StoreVoiceHelper();
    Routine TitleDriveHelper();
    Routine TitleDrift(Vec3 from, Vec3 to, float lean);
    Routine LeanDriveHelper();
    Routine SlowMoHelper(bool slow);

    void ShowFigure(bool visible);

    Ref<Rigidbody> rb_;
    Ref<Collider> bodyCollider_, crashCollider_;
    Ref<CharacterController> characterController_;
    Ref<velo::PlayerSpawner> playerSpawner_;
    Ref<velo::MotorcycleAnimation> motorcycleAnimation_;
    Ref<velo::MotorcycleAnimator> motorcycleAnimator_;
    Ref<velo::CharacterAnimator> characterAnimator_;
    Ref<Ragdoll> riderRagdoll_;
    Ref<FloatingText> floatingText_;
    Ref<velo::FloatingName> floatingName_;
    Ref<Object> crashParticles_;
    Ref<Object> birdseyeViewTransform_;
    Ref<AudioSource> boosterSource_, brakeSource_;
    ConfiguredItem configuredCharacter_, configuredMotorcycle_;

    MotorcycleControlScheme controlScheme_ = MotorcycleControlScheme::BoostOnly;
    Vec3 startPos_;
    float speed_ = 75;
    float brakePower_ = 100;
    float brakeSpeed_ = 0.7f;
    float accelerationSpeed_ = 0.4f;
    float turnValue_ = 0;  ///< The steering, smoothed: what the lean shows.
    float distanceTraveled_ = 0, rawDistanceTraveled_ = 0;
    bool playerControlled_ = false;
    bool alive_ = true;
    bool respawning_ = false;
    bool invincible_ = false;
    bool crashesWhenBraking_ = true;
    bool infiniteBoosts_ = false;
    bool usingBoost_ = false;  ///< Between the two boost events.
    bool hasUsedBoost_ = false;
    bool burstingFlames_ = false;
    bool loggingStats_ = false;
    bool doingTrick_ = false;
    bool titleDriving_ = false;
    bool firstPerson_ = false;
    bool slowMo_ = false, adjustingSpeed_ = false;
};

}  // namespace velo
