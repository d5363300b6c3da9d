/*
 * Puts one rider on a bike in front of fixed cameras and lets its parts, poses and views be
 * changed by hand. OnStart spawns the rider, sets the view, then looks up where each saved part
 * stands in its store list; NextItem steps on from those places, puts the part on and saves the
 * outcome. The taunt, lean, boost, brake and crash calls go straight to player_, so Spawn must
 * have run before them. StoreWorkshop shares none of this state: it takes its rider from
 * DrivingWorkshop and opens the store around it.
 */
#include "game/tools/PlayerWorkshop.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/frame/GameState.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/GameCamera.h"
#include "game/presentation/MusicManager.h"
#include "game/rider/Bike.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Player.h"
#include "game/rider/PlayerSpawner.h"
#include "game/scoring/StoreInfoManager.h"
#include "game/store/StoreManager.h"
#include "game/store/StoreScreen.h"
#include "game/tools/DrivingWorkshop.h"
#include "game/ui/BackButton.h"

namespace velo {
namespace {

constexpr float kFirstPersonFieldOfView = 50, kFieldOfView = 40;
constexpr float kMaxLean = 0.5f;
constexpr float kHoldSeconds = 3;

bool BikePart(StoreItemType type) {
    return type == StoreItemType::PaintJob || type == StoreItemType::Engine || type == StoreItemType::Wheels;
}
bool RiderPart(StoreItemType type) { return type == StoreItemType::Outfit || type == StoreItemType::Helmet; }

int Index(StoreItemType type) { return static_cast<int>(type); }

}  // namespace

void PlayerWorkshop::OnStart() {
    Spawn();
    SetView(defaultView);
    CharacterManager& loadout = *CharacterManager::i();
    const StoreManager& store = *StoreManager::i();
    const StoreInfoManager& catalogue = *StoreInfoManager::i();
    const StoreItem bike = catalogue.ItemForName(loadout.GetSelectedMotorcycleBase());
    const StoreItem rider = catalogue.ItemForName(loadout.GetSelectedCharacterBase());
    // Counting through the enum needs the values from Character to Wheels to be consecutive and to
    // fit the seven entries of selectedCatNum_.
    for (int index = Index(StoreItemType::Character); index <= Index(StoreItemType::Wheels); ++index) {
        const auto type = static_cast<StoreItemType>(index);
        // Paint, engine and wheels are listed under the saved bike, outfit and helmet under the
        // saved rider; the two bases themselves have no parent.
        const StoreItem parent = BikePart(type) ? bike : RiderPart(type) ? rider : nullptr;
        const StoreItemList list = store.InventoryForParent(type, parent);
        const std::string selected = loadout.GetSelectedItem(type);
        const auto found = std::ranges::find(list, selected, [](const StoreItem& item) { return item->key; });
        // A saved key that the list lacks counts as the first item, so NextItem goes on from
        // there.
        selectedCatNum_[index] = found == list.end() ? 0 : static_cast<int>(found - list.begin());
    }
}

void PlayerWorkshop::Spawn() {
    Object& spawn = playerSpawnTrans ? *playerSpawnTrans : Owner();
    player_ = SpawnCharacter(false, spawn.Position(), spawn.Rotation());
    // The local rider is looked up here by other scripts, such as FirstPersonWorkshopCamera, so
    // each spawn has to replace it along with player_.
    GameState::i().Player = player_;
}

Ref<velo::Player> PlayerWorkshop::SpawnCharacter(bool /*useLegacyCharacter*/, Vec3 position, Quat rotation) {
    CharacterManager& loadout = *CharacterManager::i();
    auto& rider = Instantiate<velo::Player>(loadout.CharacterPrefab(), position, rotation);
    rider.SetKinematic(true);
    rider.StopCollisions();
    rider.SetControlScheme(MotorcycleControlScheme::AccelerateAndBrake);
    rider.SpawnRagdoll();
    PlayerSpawner& parts = *rider.PlayerSpawner();
    parts.SpawnBike(defaultBike);
    // Saved choices are looked up by their base: the bike's parts by defaultBike, the outfit and
    // helmet by the saved rider's key.
    parts.SpawnPaintJob(loadout.GetSelectedBikePaintJob(defaultBike));
    parts.SpawnEngine(loadout.GetSelectedBikeEngine(defaultBike));
    parts.SpawnWheels(loadout.GetSelectedBikeWheels(defaultBike));
    const std::string riderKey = loadout.GetSelectedCharacterBase();
    parts.SpawnCharacter(riderKey);
    parts.SpawnOutfit(loadout.GetSelectedCharacterOutfit(riderKey));
    parts.SpawnHelmet(loadout.GetSelectedCharacterHelmet(riderKey));
    return rider;
}

void PlayerWorkshop::NextItem(StoreItemType type) {
    const StoreManager& store = *StoreManager::i();
    // Gives the base item at its remembered place among all of its kind, or null if that place is
    // past the end, so that parts are chosen for the bike or rider last picked.
    const auto nth = [&store, this](StoreItemType kind) -> StoreItem {
        const StoreItemList all = store.InventoryForParent(kind, nullptr);
        const int at = selectedCatNum_[Index(kind)];
        return at < std::ssize(all) ? all[at] : nullptr;
    };
    const StoreItem parent = BikePart(type)    ? nth(StoreItemType::Motorcycle)
                             : RiderPart(type) ? nth(StoreItemType::Character)
                                               : nullptr;
    const StoreItemList list = store.InventoryForParent(type, parent);
    // Nothing of that kind for this bike or rider: what it wears stays on.
    if (list.empty()) return;
    int& at = selectedCatNum_[Index(type)];
    // The place may come from another bike with a longer list. With 5 remembered and three items
    // here, it restarts at 0 and the next line moves it to 1; from 2 it wraps to 0.
    if (at >= std::ssize(list)) at = 0;
    at = (at + 1) % static_cast<int>(list.size());

    PlayerSpawner& parts = *player_->PlayerSpawner();
    parts.SpawnItem(list[at]->key, type);
    // Read back from the spawner after the new part is on, so that the whole set now worn is saved
    // together.
    CharacterManager::i()->SetCharacter(parts.CharacterStr(), parts.OutfitStr(), parts.HelmetStr(),
                                        parts.MotorcycleStr(), parts.PaintJobStr(), parts.WheelsStr(),
                                        parts.EngineStr());
    PlayerDataManager::i()->SavePlayer(false);
    if (player_->bike && player_->bike->Animator()) player_->bike->Animator()->Play("Idle State");
    if (player_->character && player_->character->Animator()) player_->character->Animator()->Play("Idle State");
}

void PlayerWorkshop::ChangeView() {
    // The floor of one avoids a remainder by zero when no placements are set. With four of them,
    // view 3 goes back to 0.
    SetView((currentView_ + 1) % static_cast<int>(std::max<size_t>(cameraViews.size(), 1)));
}

void PlayerWorkshop::SetView(int view) {
    currentView_ = view;
    const bool firstPerson = view == kFirstPersonView;
    if (player_) player_->SetFirstPersonView(firstPerson);
    if (mainCamera) mainCamera->fieldOfView = firstPerson ? kFirstPersonFieldOfView : kFieldOfView;
}

void PlayerWorkshop::OnLateFrame() {
    // SetView accepts a number past the end of the list, as defaultView may be; the camera then
    // stays where it is.
    if (!mainCamera || currentView_ >= std::ssize(cameraViews) || !cameraViews[currentView_]) return;
    const Object& place = *cameraViews[currentView_];
    mainCamera->Owner().SetPosition(place.Position());
    mainCamera->Owner().SetRotation(place.Rotation());
}

void PlayerWorkshop::RespawnCharacter() {
    if (player_) player_->Owner().Destroy();
    Spawn();
    // The first-person setting is made on the rider object, so the new rider has to be told of the
    // view again.
    SetView(currentView_);
}

void PlayerWorkshop::Taunt(int num) { player_->Taunt(num); }

void PlayerWorkshop::Crash() { player_->Crash(nullptr, -1); }

void PlayerWorkshop::IdleStand() { player_->StandIdle(); }

void PlayerWorkshop::StartOrStopTitleDriving() {
    leaning_ = !leaning_;
    if (leaning_) return player_->StartLeanDriving();
    player_->StopTitleDriving(true);
}

void PlayerWorkshop::TurnMax() {
    leaning_ = !leaning_;
    player_->SetLeanRotation(leaning_ ? kMaxLean : 0);
}

void PlayerWorkshop::ToggleIK() {
    if (!player_->character) return;
    CharacterIK& limbs = *player_->character->CharacterIK();
    limbs.SetEnabled(!limbs.Enabled());
}

Routine PlayerWorkshop::AccelerateHelper() {
    player_->isBoosting = true;
    // player_ is read afresh after the wait, so if the rider was respawned meanwhile, the flag is
    // cleared on the new one.
    co_await Seconds(kHoldSeconds);
    player_->isBoosting = false;
}

Routine PlayerWorkshop::BrakeHelper() {
    player_->isBraking = true;
    co_await Seconds(kHoldSeconds);
    player_->isBraking = false;
}

void StoreWorkshop::OnStart() {
    // The store dresses the local rider, and its camera circles it.
    velo::Player& rider = DrivingWorkshop::SpawnRider(Owner().Position(), Owner().Rotation(), true);
    rider.SetKinematic(true);
    rider.StopCollisions();
    GameCamera::i()->SetPlayer(rider);
    StoreScreen::i()->Show();
    MusicManager::i()->PlayGameMusic();
    GameCamera::i()->SetView(CameraViewType::StoreOrbit);
    BackButton::i()->Show();
}

}  // namespace velo
