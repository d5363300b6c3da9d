/*
 * Controls what is seen of a rider: figure, helmet, bike, shadow and labels. ShowFigure combines
 * the wish to show the rider with firstPerson_, and ShowCockpit combines firstPerson_ with alive_,
 * so they have to be called again when those flags change. CreateLabels must run before ShowName
 * and HideName, which use the label it makes.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/text/TextMesh.h"
#include "game/persistence/BundleManager.h"
#include "game/presentation/GameCamera.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/MotorcycleEngine.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerManager.h"
#include "game/screens/BottomTextUI.h"
#include "game/ui/FloatingName.h"
#include "game/ui/FloatingText.h"

namespace velo {

void Player::CreateLabels() {
    const PlayerManager& manager = *PlayerManager::i();

    floatingText_ = Instantiate<FloatingText>(manager.floatingTextPrefab, &Owner());
    floatingText_->Owner().SetLocalScale(floatingTextTrans->LocalScale());
    floatingText_->Owner().SetLocalPosition(floatingTextTrans->LocalPosition());
    floatingText_->Owner().SetLocalRotation(floatingTextTrans->LocalRotation());
    floatingText_->moveVel = kUp * 0.5f;
    // The one text object is kept and spawned again for each message.
    floatingText_->autoDestroy = false;

    floatingName_ = Instantiate<velo::FloatingName>(manager.floatingNamePrefab, &Owner());
    floatingName_->Owner().SetLocalPosition(floatingTextTrans->LocalPosition());
    HideName();
}

void Player::ShowName(std::string_view name) {
    TextMesh& label = *floatingName_->textMesh;
    // An empty name falls back to the character's name in capitals; a given name is shown as it
    // is.
    label.SetText(name.empty() ? ToUpper(CharacterManager::i()->GetCharacter(GetCharacterID()).name) : name);
    label.SetEnabled(true);
}

void Player::HideName() { floatingName_->textMesh->SetEnabled(false); }

// The position is ignored: the text appears at the rider in bird's-eye view and at the bottom of
// the screen otherwise.
void Player::ShowFloatingText(const std::string& text, Vec3) {
    if (GameCamera::i()->BirdsEyeCamera()) {
        floatingText_->Spawn(text);
    } else {
        BottomTextUI::i()->Show(text);
    }
}

void Player::SetVisibility(bool visible) {
    ShowFigure(visible);
    if (!bike) return;
    if (bike->shadowRenderer) bike->shadowRenderer->SetEnabled(visible);
    bike->SetVisibility(visible);
}

// In third person the body shows, with hair only if there is no helmet. In first person only the
// hands show.
void Player::ShowFigure(bool visible) {
    const bool whole = visible && !firstPerson_;
    if (character) {
        character->SetVisibility(whole);
        character->SetHandVisibility(visible && firstPerson_);
        character->SetHairVisibility(whole && !helmet);
    }
    if (helmet) helmet->SetVisibility(whole);
}

void Player::SetFirstPersonView(bool firstPerson) {
    firstPerson_ = firstPerson;
    ShowCockpit();
    // A crashed rider stays hidden while the ragdoll takes his place; RespawnSetup applies the
    // stored view later.
    if (character && alive_) {
        ShowFigure(true);
        if (!firstPerson && bike) bike->Animator()->Play("Idle State", 0, 0.f);
    }
    if (MotorcycleEngine* engine = Engine()) engine->SetVolume(firstPerson ? 1 : MotorcycleEngine::kUsualVolume);
}

void Player::ShowCockpit() {
    if (bike) bike->SetCockpitSeen(firstPerson_ && alive_);
}

void Player::SetColor(Color color) {
    if (character) character->SetColor(color);
    if (bike) bike->SetColor(color);
    if (helmet) helmet->SetColor(color);
}

void Player::ShowFrontLights(bool lit) {
    if (bike) bike->ShowFrontLights(lit);
}

// The new model takes the old one's parent, position and rotation, but not its scale. If loading
// fails, the present bike stays.
void Player::SetBike(const std::string& bikeName) {
    const Template recipe = BundleManager::i()->LoadTemplate("motorcycles", "Motorcycles/" + bikeName);
    if (!recipe) return;
    Object& old = bike->Owner();
    Object& model = Instantiate(recipe, old.Parent());
    model.SetLocalPosition(old.LocalPosition());
    model.SetLocalRotation(old.LocalRotation());
    model.SetLocalScale(1);
    old.Destroy();
    bike = model.Get<Bike>();
}

}  // namespace velo
