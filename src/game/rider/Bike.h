#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/frame/Script.h"
#include "game/rider/BikeInfo.h"
#include "game/rider/PartInfo.h"

namespace velo {

class Animator;
class BikeLight;
class FirstPersonCameraPath;
class MotorcycleEngine;
class MotorcycleHUDNeedle;
class MotorcycleHUDText;
class ParticleSystem;
class Player;
class Renderer;
class TrailRenderer;
struct AnimatorController;

/// The root of a motorcycle's model, whose nose points to -z: fits its parts, spins its wheels, feeds its gauges.
class Bike : public Script {
public:
    std::string prefabName;
    std::shared_ptr<const AnimatorController> playerController;  ///< What a rider plays on this bike.
    Vec3 characterOffset;                                        ///< The rider's local position, unless zero.
    float turnMultiplier = 1;                                    ///< Scales the lean of bike and rider.

    Ref<Object> chassisTransform, handleBarsTransform;
    Ref<Object> leftFloatingHandTarget, rightFloatingHandTarget;
    std::vector<Ref<Object>> wheelTransforms;  ///< Each turns about its local z.

    std::vector<Ref<Renderer>> bodyRenderers, matteRenderers;
    /// Alternatives, each on an object of its own, of which one is active.
    std::vector<Ref<Renderer>> visualBodyRenderers, wheelRenderers, engineRenderers;
    std::vector<Ref<Renderer>> renderers;  ///< All that hides and tints together.
    Ref<Renderer> shadowRenderer;
    Ref<TrailRenderer> tireTracksTrail;
    std::vector<Ref<ParticleSystem>> exhaustParticles;
    Ref<ParticleSystem> backSmokeParticles;

    /// The record must outlast the bike.
    void SetBike(const velo::BikeInfo& bi);
    void SetBody(int num);
    void SetPaintJob(const PaintJobInfo& paintJob);
    void SetWheels(const WheelInfo& wheel);
    void SetEngine(const std::shared_ptr<EngineInfo>& e);

    void SetFlames(bool e);
    /// The smoke stops either way.
    void SetRearSmoke(bool e);
    void ShowRearLights(bool e);
    void ShowFrontLights(bool e);
    void ShowTireTracks(bool e);
    /// The brake light goes off either way.
    void SetVisibility(bool enabled);
    /// Whether the rider's own eyes look at the dashboard, the one place from which its figure is seen: from behind or
    /// above the rider's body hides it, and from in front the dial's back does.
    void SetCockpitSeen(bool seen);
    void SetColor(Color col);
    /// Also switches every child object.
    void SetEnabled(bool enabled);

    const std::string& BikeName() const { return bikeInfo_ ? bikeInfo_->name : prefabName; }
    /// Null until `SetBike`.
    const velo::BikeInfo* BikeInfo() const { return bikeInfo_; }
    Ref<velo::Animator> Animator() const { return animator_; }
    Ref<MotorcycleEngine> Engine() const { return engine_; }
    Ref<velo::FirstPersonCameraPath> FirstPersonCameraPath() const { return firstPersonCameraPath_; }
    Ref<BikeLight> RearLights() const { return rearLights_; }
    Ref<BikeLight> FrontLights() const { return frontLights_; }

    Ref<Object> LeftHandIKTarget() const { return leftHandleBarIKTarget_; }
    Ref<Object> RightHandIKTarget() const { return rightHandleBarIKTarget_; }
    Ref<Object> LeftFootIKTarget() const { return leftFootPegIKTarget_; }
    Ref<Object> RightFootIKTarget() const { return rightFootPegIKTarget_; }
    Ref<Object> LeftFloatingHandTarget() const { return leftFloatingHandTarget; }
    Ref<Object> RightFloatingHandTarget() const { return rightFloatingHandTarget; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void FindTargets();
    void PlaceByRecord();
    void SpinWheels();
    void FeedGauges();
    void ShowCockpitFigure();

    const velo::BikeInfo* bikeInfo_ = nullptr;
    Ref<Player> player_;
    Ref<velo::Animator> animator_;
    Ref<MotorcycleEngine> engine_;
    Ref<velo::FirstPersonCameraPath> firstPersonCameraPath_;
    Ref<MotorcycleHUDText> hudSpeed_;
    bool visible_ = true, cockpitSeen_ = false;
    Ref<MotorcycleHUDNeedle> hudNeedle_;
    Ref<BikeLight> rearLights_, frontLights_;
    Ref<Object> leftHandleBarIKTarget_, rightHandleBarIKTarget_, leftFootPegIKTarget_, rightFootPegIKTarget_;
    float wheelSpeed_ = 0;
    float currentZRot_ = 0;  ///< Degrees.
};

}  // namespace velo
