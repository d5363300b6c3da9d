#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/frame/Script.h"
#include "game/rider/PartInfo.h"

namespace velo {

class Animator;
class Bike;
class CharacterIK;
class FirstPersonHand;
class Renderer;
struct AnimatorController;

/// The root of a rider's model, which faces -z.
class Character : public Script {
public:
    std::string id;  ///< The rider's key.
    /// One for each outfit, on an object of its own. The outfit chooses the active object; visibility is the
    /// renderers'.
    std::vector<Ref<Renderer>> bodyRenderers;
    Ref<Renderer> hairRenderer;
    Template firstPersonHandPrefab;  ///< A left hand.

    void SetOutfit(const OutfitInfo& outfit);
    void SetVisibility(bool on);
    void SetHairVisibility(bool on);
    void SetHandVisibility(bool on);
    void SetColor(Color col);
    void SetEnabled(bool on) { Owner().SetActive(on); }
    void SetAnimatorController(std::shared_ptr<const AnimatorController> controller);
    void SetHandsBike(Bike* bike);

    Ref<Object> HelmetTransform() const { return helmetTransform_; }
    Ref<velo::Animator> Animator() const { return animator_; }
    Ref<velo::CharacterIK> CharacterIK() const { return characterIK_; }
    const std::string& PrefabName() const { return prefabName_; }
    void SetPrefabName(std::string name) { prefabName_ = std::move(name); }

private:
    void OnCreate() override;

    std::vector<Ref<FirstPersonHand>> firstPersonHands_;  ///< Left and right, or none.
    Ref<Object> helmetTransform_;
    Ref<velo::Animator> animator_;
    Ref<velo::CharacterIK> characterIK_;
    std::string prefabName_;
};

/// Shows the outfit's body alone, in its material.
void Dress(const std::vector<Ref<Renderer>>& bodies, const OutfitInfo& outfit);

}  // namespace velo
