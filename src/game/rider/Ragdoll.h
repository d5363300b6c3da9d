#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/Script.h"

namespace velo {

class Animator;
class AudioClip;
class AudioSource;
class Player;
class RagdollJoint;
class Renderer;
class Rigidbody;
struct PhysicsMaterial;

/// The thrown rider. It flies as one animated body until it strikes something, and then goes limp. It can be thrown
/// again; what was broken or billed stays so.
class Ragdoll : public Script {
public:
    std::string characterID = "SpeedJunkie";
    std::vector<Ref<Renderer>> bodyRenderers;  ///< In the same order as the `Character`'s.
    Ref<Renderer> hairRenderer;
    Ref<Object> bipedTransform;    ///< The skeleton's root, for cameras to follow.
    Ref<Rigidbody> body;           ///< The main part.
    Ref<Rigidbody> rootRigidbody;  ///< Carries the animated flight.
    Ref<Object> shadowTransform;   ///< A blob, for the quality level that needs one.
    Vec3 startVel;
    bool shouldBleed = true;

    /// Throws it from where it stands, with `startVel`. It must be active.
    void Crash();
    void Freeze();
    void SetVelocity(Vec3 velocity);

    /// How many vehicles it has been billed for.
    int CarsHit() const { return static_cast<int>(carsHitList_.size()); }
    /// These two list the same bones in the same order.
    std::vector<std::string> BrokenBoneNames() const;
    std::vector<Ref<RagdollJoint>> BrokenBoneJoints() const;

    /// Dresses it as the rider with these bodies is.
    void SetOutfit(const std::vector<Ref<Renderer>>& baseRenderers);
    /// Dresses it in the selected outfit.
    void SetOutfitWarningScreen();
    void SetHairVisibility(bool on);
    void SetPhysicsMaterial(const PhysicsMaterial& material);

    bool Animating() const;
    Ref<Object> FollowTransform() const { return bipedTransform; }
    Ref<Object> HelmetTransform() const { return helmetTransform_; }
    Ref<velo::Player> Player() const { return player_; }
    void SetPlayer(Ref<velo::Player> player) { player_ = player; }
    /// The longest flight so far, in unscaled seconds.
    float TimeInAir() const { return timeInAir_; }
    void SetTimeInAir(float seconds) { timeInAir_ = seconds; }
    /// Its injuries are no concern of the player's: they earn no bill, achievement or progress.
    bool BelongsToOpponent() const;

    // For its bones.
    void StopAnimation(int collisionLayer);
    void Hit(int layer, const Collision& collision, float force);
    void HitGround(float force);
    void BrokeBone();
    void Vibrate();
    float TimeSinceLastVibration() const { return timeSinceLastVibration_; }

    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    /// One of the rider's cries, unless the last is still heard: one voice does not talk over itself.
    void CryOut(const Clips& clips);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Routine FlightDistanceHelper();
    void BillCar(const Object& car);
    void SetUpSounds();
    void FindVoice();
    void UpdateSounds();
    void PlayHitSound(int layer, float force);
    void Play(const std::shared_ptr<AudioClip>& clip, float volume = 1, float pitch = 1) const;
    void PlayOneOf(const Clips& clips) const;

    Ref<velo::Player> player_;
    Ref<Animator> animator_;
    Ref<Object> helmetTransform_;
    std::vector<Ref<RagdollJoint>> jointList_;
    std::vector<Ref<Rigidbody>> childRBs_;
    std::vector<int> carsHitList_;  ///< Ids of the objects that were billed.
    float aliveTime_ = 0, timeInAir_ = 0, timeSinceLastVibration_ = 0;
    float distanceTraveled_ = 0;  ///< Miles.

    Ref<AudioSource> audioSource_;       ///< The scrape.
    Clips softHitClips_, hardHitClips_;  ///< The rider's cries; empty without a voice.
    float secondsSinceLastGroundHit_ = 0, secondsSinceLastHitSound_ = 0, secondsSinceLastBoneBreakSound_ = 0;
    Ref<AudioSource> crying_;  ///< Plays `cry_` until the rider's last cry ends.
    std::shared_ptr<AudioClip> cry_;
};

}  // namespace velo
