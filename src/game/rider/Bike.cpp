/*
 * Fits out a motorcycle's model and keeps it moving. OnCreate finds the lights, gauges and limb
 * targets in the object tree, OnStart places the targets by the record, and each late frame turns
 * the wheels and feeds the gauges. SetBike has to come before OnStart for those placings to apply,
 * and before SetPaintJob, which takes the glass material from the record. The part setters pick
 * one of several alternative meshes and coat them with shared materials.
 */
#include "game/rider/Bike.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/text/TextMesh.h"
#include "game/presentation/FirstPersonCameraPath.h"
#include "game/rider/BikeLight.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/MotorcycleHUD.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

// With three alternatives and `chosen` 1 they end up off, on, off. A number outside the list, such
// as -1, hides them all.
void ShowOnly(const std::vector<Ref<Renderer>>& alternatives, int chosen) {
    for (int index = 0; Renderer * renderer : alternatives) renderer->Owner().SetActive(index++ == chosen);
}

// The second material goes only to renderers with a second slot; a null one leaves that slot as it
// was.
void Coat(const std::vector<Ref<Renderer>>& renderers, const MaterialPtr& first, const MaterialPtr& second) {
    for (Renderer* renderer : renderers) {
        renderer->SetSharedMaterial(first);
        if (second && renderer->SharedMaterials().size() > 1) renderer->SetSharedMaterial(second, 1);
    }
}

// Acts only on a change, so callers may repeat the same state freely. A model without this light
// is left alone.
void Switch(BikeLight* light, bool on) {
    if (light && light->IsVisible() != on) on ? light->Show() : light->Hide();
}

// All or nothing: a list of positions of another length leaves the targets where the model has
// them. There must be at least as many angles as positions, because `at` throws past the end.
void Place(const std::vector<Object*>& targets, const std::vector<Vec3>& positions, const std::vector<Vec3>& angles) {
    if (positions.size() != targets.size()) return;
    for (size_t index = 0; index < targets.size(); ++index) {
        targets[index]->SetLocalPosition(positions[index]);
        targets[index]->SetLocalEuler(angles.at(index));
    }
}

}  // namespace

void Bike::OnCreate() {
    animator_ = Owner().GetInChildren<velo::Animator>();
    engine_ = GetComponent<MotorcycleEngine>();
    // Whatever is not a rear light counts as the front one. Of several of a kind, the last one
    // found is kept.
    for (BikeLight* light : Owner().GetAllInChildren<BikeLight>()) {
        (light->type == BikeLight::Type::Rear ? rearLights_ : frontLights_) = light;
    }
    firstPersonCameraPath_ = Owner().GetInChildren<velo::FirstPersonCameraPath>();
    hudSpeed_ = Owner().GetInChildren<MotorcycleHUDText>();
    hudNeedle_ = Owner().GetInChildren<MotorcycleHUDNeedle>();
    // Needs hudSpeed_ from above. As cockpitSeen_ starts false, the figure starts hidden.
    ShowCockpitFigure();
    FindTargets();
    SetFlames(false);
    SetRearSmoke(false);
    ShowTireTracks(false);
}

// The two hand targets decide for all four: if the model has both, the feet are looked up by name
// as well, otherwise all four are created. Created hands hang on the handlebars and so follow the
// steering, while the feet stay with the chassis.
void Bike::FindTargets() {
    const bool authored = Owner().FindInTree("Left Hand IK") && Owner().FindInTree("Right Hand IK");
    const auto target = [&](const char* name, Object& parent) {
        return authored ? Owner().FindInTree(name) : Ref<Object>(parent.AddChild(name));
    };
    leftHandleBarIKTarget_ = target("Left Hand IK", *handleBarsTransform);
    rightHandleBarIKTarget_ = target("Right Hand IK", *handleBarsTransform);
    leftFootPegIKTarget_ = target("Left Foot IK", *chassisTransform);
    rightFootPegIKTarget_ = target("Right Foot IK", *chassisTransform);
    // The left target stands for both: a model that sets it must set the right one too.
    if (leftFloatingHandTarget) return;
    leftFloatingHandTarget = handleBarsTransform->AddChild("Left First Person Hand");
    rightFloatingHandTarget = handleBarsTransform->AddChild("Right First Person Hand");
}

void Bike::OnStart() {
    player_ = GetComponentUpwards<Player>();
    for (ParticleSystem* flame : exhaustParticles) flame->Owner().SetParent(chassisTransform);
    if (bikeInfo_) PlaceByRecord();
    // Spinning goes on from the first wheel's authored angle, so that it does not jump on the
    // first frame.
    if (!wheelTransforms.empty()) currentZRot_ = wheelTransforms.front()->LocalEuler().z;
}

void Bike::PlaceByRecord() {
    Place({leftHandleBarIKTarget_, rightHandleBarIKTarget_, leftFootPegIKTarget_, rightFootPegIKTarget_},
          bikeInfo_->ikPos, bikeInfo_->ikRot);
    Place({leftFloatingHandTarget, rightFloatingHandTarget}, bikeInfo_->handsPos, bikeInfo_->handsRot);
    if (!firstPersonCameraPath_) return;
    firstPersonCameraPath_->Owner().SetLocalPosition(bikeInfo_->cameraPathCenterPos);
    firstPersonCameraPath_->Owner().SetLocalEuler(bikeInfo_->cameraPathCenterRot);
    firstPersonCameraPath_->SetSidesOffset(bikeInfo_->cameraPathSidesOffset);
}

void Bike::OnLateFrame() {
    SpinWheels();
    if (player_) FeedGauges();
}

void Bike::SpinWheels() {
    // Without a living rider the wheels run down by 20 units of speed a second: from 30 they stand
    // still after 1.5 seconds.
    wheelSpeed_ = player_ && player_->IsAlive() ? player_->Speed() : MoveTowards(wheelSpeed_, 0, 20 * Time::Delta());
    for (Object* wheel : wheelTransforms) {
        // Wrapping keeps the angle small, so a long ride costs no float precision: 359 plus 4
        // degrees becomes 3.
        currentZRot_ = Repeat(currentZRot_ + wheelSpeed_ * 20 * Time::Delta(), 360);
        wheel->SetLocalEuler({0, 0, currentZRot_});
    }
}

void Bike::FeedGauges() {
    // The figure drops the fraction, so 59.9 reads 59, while a speed needle gets the exact value.
    if (hudSpeed_) hudSpeed_->SetSpeed(TruncateToInt(player_->Speed()));
    if (!hudNeedle_) return;
    if (hudNeedle_->type == MotorcycleHUDNeedle::Type::Speed) {
        hudNeedle_->SetSpeed(player_->Speed());
    } else {
        hudNeedle_->SetNeedlePos(engine_->GetRPM());
    }
}

void Bike::SetBike(const velo::BikeInfo& bi) {
    bikeInfo_ = &bi;
    if (frontLights_) {
        frontLights_->glassMaterial = bi.glassMaterial;
        // The newly assigned glass has not yet been told whether the lamp is lit, so the present
        // state is applied to it.
        frontLights_->UpdateMeshIntensity(frontLights_->IsVisible());
    }
    SetBody(bi.bodyVariant);
}

void Bike::SetBody(int num) { ShowOnly(visualBodyRenderers, num); }

void Bike::SetPaintJob(const PaintJobInfo& paintJob) {
    // The second slot of a matte part is glass, and that of a body part is matte. Before SetBike
    // there is no glass to give, and the slot keeps its material.
    Coat(matteRenderers, paintJob.matteMaterial, bikeInfo_ ? bikeInfo_->glassMaterial : nullptr);
    Coat(bodyRenderers, paintJob.bodyMaterial, paintJob.matteMaterial);
    Coat(visualBodyRenderers, paintJob.bodyMaterial, paintJob.matteMaterial);
}

void Bike::SetWheels(const WheelInfo& wheel) {
    ShowOnly(wheelRenderers, wheel.meshNum);
    Coat(wheelRenderers, wheel.material, nullptr);
}

void Bike::SetEngine(const std::shared_ptr<EngineInfo>& e) {
    // The mesh changes only together with the engine component, so the model never shows an engine
    // that is not the one running.
    if (!engine_ || !e) return;
    engine_->SetEngine(e);
    ShowOnly(engineRenderers, e->meshNum);
}

void Bike::SetFlames(bool e) {
    for (ParticleSystem* flame : exhaustParticles) e ? flame->Play() : flame->Stop();
}

void Bike::SetRearSmoke(bool) {
    if (backSmokeParticles) backSmokeParticles->Stop();
}

void Bike::ShowRearLights(bool e) { Switch(rearLights_, e); }

void Bike::ShowFrontLights(bool e) { Switch(frontLights_, e); }

void Bike::ShowTireTracks(bool e) {
    if (tireTracksTrail) tireTracksTrail->emitting = e;
}

void Bike::SetVisibility(bool enabled) {
    visible_ = enabled;
    for (Renderer* renderer : renderers) renderer->SetEnabled(enabled);
    ShowCockpitFigure();
    // Showing the bike again does not bring the light back; that takes another
    // ShowRearLights(true).
    ShowRearLights(false);
}

void Bike::SetCockpitSeen(bool seen) {
    cockpitSeen_ = seen;
    ShowCockpitFigure();
}

// Both flags must hold. Each setter stores its own and then calls this, so they can come in either
// order.
void Bike::ShowCockpitFigure() {
    if (TextMesh* figure = hudSpeed_ ? hudSpeed_->GetComponent<TextMesh>().Get() : nullptr)
        figure->SetEnabled(visible_ && cockpitSeen_);
}

void Bike::SetColor(Color col) {
    for (Renderer* renderer : renderers) {
        for (size_t slot = 0; slot < renderer->SharedMaterials().size(); ++slot) {
            // Tints through OwnMaterial because Coat gives the same shared material to several
            // renderers.
            renderer->OwnMaterial(slot).SetMainColor(col);
        }
    }
}

void Bike::SetEnabled(bool enabled) {
    Script::SetEnabled(enabled);
    Owner().SetChildrenActive(enabled);
}

}  // namespace velo
