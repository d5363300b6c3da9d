/*
 * Builds the models of a rider and a bike from a loadout, and records the names of what was put
 * on. `Spawn` fills in defaults, mounts bike and rider, and then fits the parts, which act on
 * those models and so need them in place. `SeatRider` follows each new bike or rider and joins the
 * two once both exist. `Wears` resolves a loadout in the same way and compares it with the
 * recorded names, changing no model. `OnCreate` has to find the `Player` before anything is
 * spawned.
 */
#include "game/rider/PlayerSpawner.h"

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "game/frame/GameSettings.h"
#include "game/rider/Bike.h"
#include "game/rider/BikeLight.h"
#include "game/rider/Character.h"
#include "game/rider/CharacterAnimator.h"
#include "game/rider/CharacterIK.h"
#include "game/rider/CharacterManager.h"
#include "game/rider/Helmet.h"
#include "game/rider/MotorcycleAnimator.h"
#include "game/rider/PartInfo.h"
#include "game/rider/Player.h"

namespace velo {
namespace {

/// An invalid loadout stands for the default rider or bike.
void FillDefaults(ConfiguredItem& rider, ConfiguredItem& bike) {
    const GameSettings& settings = *CharacterManager::i()->gameSettings;
    // The replacement names no parts of its own, so those are then looked up as defaults too.
    if (!rider.IsValid()) rider = ConfiguredItem(settings.defaultCharacter, {});
    if (!bike.IsValid()) bike = ConfiguredItem(settings.defaultMotorcycle, {});
}

// The default's record is loaded only if the wanted key has none. The result is null if neither
// loads, and the callers then leave the part that is on.
template <class Record>
std::shared_ptr<Record> LoadPart(const std::string& key, const std::string& defaultKey) {
    const auto record = Resources::Load<Record>(Record::kFolder + key);
    return record ? record : Resources::Load<Record>(Record::kFolder + defaultKey);
}

}  // namespace

void PlayerSpawner::OnCreate() { player_ = GetComponent<Player>(); }

Ref<Bike> PlayerSpawner::Bike() const { return player_->bike; }

Ref<Character> PlayerSpawner::Character() const { return player_->character; }

void PlayerSpawner::Spawn(std::string_view characterFull, std::string_view bikeFull) {
    Spawn(ConfiguredItem(characterFull), ConfiguredItem(bikeFull));
}

void PlayerSpawner::Spawn(ConfiguredItem rider, ConfiguredItem bike) {
    const CharacterManager& roster = *CharacterManager::i();
    FillDefaults(rider, bike);
    SpawnBike(bike.GetPrimaryItem());
    SpawnCharacter(rider.GetPrimaryItem());
    // The slot numbers have to agree with those in `Wears`: outfit 0 and helmet 1 for the rider,
    // paint 0, wheels 1 and engine 2 for the bike.
    SpawnOutfit(roster.GetSecondaryItemOrDefault(rider, 0, StoreItemType::Outfit));
    SpawnHelmet(roster.GetSecondaryItemOrDefault(rider, 1, StoreItemType::Helmet));
    SpawnPaintJob(roster.GetSecondaryItemOrDefault(bike, 0, StoreItemType::PaintJob));
    SpawnEngine(roster.GetSecondaryItemOrDefault(bike, 2, StoreItemType::Engine));
    SpawnWheels(roster.GetSecondaryItemOrDefault(bike, 1, StoreItemType::Wheels));
}

bool PlayerSpawner::Wears(ConfiguredItem rider, ConfiguredItem bike) const {
    const CharacterManager& roster = *CharacterManager::i();
    FillDefaults(rider, bike);
    // A part is worn under its record's name, which is its key; no helmet is worn under a name of its own.
    const auto part = [&roster](const ConfiguredItem& item, int num, StoreItemType type, const std::string& worn) {
        const std::string key = roster.GetSecondaryItemOrDefault(item, num, type);
        return EqualsIgnoreCase(key.empty() && type == StoreItemType::Helmet ? HelmetInfo::kNone : key, worn);
    };
    // The names come from the records because the spawn methods store those, and not the keys that
    // were asked for. Case is ignored throughout.
    return EqualsIgnoreCase(roster.GetCharacter(rider.GetPrimaryItem()).name, currentCharacter_) &&
           EqualsIgnoreCase(roster.GetBike(bike.GetPrimaryItem()).name, currentMotorcycle_) &&
           part(rider, 0, StoreItemType::Outfit, currentOutfit_) &&
           part(rider, 1, StoreItemType::Helmet, currentHelmet_) &&
           part(bike, 0, StoreItemType::PaintJob, currentPaintJob_) &&
           part(bike, 1, StoreItemType::Wheels, currentWheels_) && part(bike, 2, StoreItemType::Engine, currentEngine_);
}

void PlayerSpawner::SpawnItem(const std::string& itemName, StoreItemType type) {
    // Finds the part that comes with `itemName`. Without a default item the key is empty, and the
    // part's own method decides what to do with it.
    const auto defaultKey = [&itemName](StoreItemType part) {
        const StoreItem item = CharacterManager::i()->GetDefaultItem(itemName, part);
        return item ? item->key : "";
    };
    switch (type) {
        case StoreItemType::Character:
            // The model comes first, since the parts are fitted to whatever `player_->character`
            // is by then. The same holds for the bike below.
            SpawnCharacter(itemName);
            SpawnOutfit(defaultKey(StoreItemType::Outfit));
            SpawnHelmet(defaultKey(StoreItemType::Helmet));
            break;
        case StoreItemType::Motorcycle:
            SpawnBike(itemName);
            SpawnPaintJob(defaultKey(StoreItemType::PaintJob));
            SpawnEngine(defaultKey(StoreItemType::Engine));
            SpawnWheels(defaultKey(StoreItemType::Wheels));
            break;
        case StoreItemType::Outfit: SpawnOutfit(itemName); break;
        case StoreItemType::Helmet: SpawnHelmet(itemName); break;
        case StoreItemType::PaintJob: SpawnPaintJob(itemName); break;
        case StoreItemType::Engine: SpawnEngine(itemName); break;
        case StoreItemType::Wheels: SpawnWheels(itemName); break;
        case StoreItemType::Other: break;
    }
}

Object& PlayerSpawner::Mount(const std::string& prefabName) const {
    Object& model = Instantiate(LoadTemplate("Prefabs/" + prefabName), player_->vehicleModel.Get());
    // Bike and rider get the same parent and the same offset, so they line up unless the bike asks
    // for another seat in `characterOffset`.
    model.SetLocalPosition({0, 0, 0.07f});
    return model;
}

void PlayerSpawner::SeatRider() const {
    // In a first `Spawn` the bike arrives before the rider, so the call from `SpawnBike` ends here
    // and the one from `SpawnCharacter` does the work.
    if (!player_->bike || !player_->character) return;
    velo::Bike& bike = *player_->bike;
    velo::Character& rider = *player_->character;
    rider.CharacterIK()->SetBikeIKTargets(bike);
    rider.SetAnimatorController(bike.playerController);
    // This replaces the offset that `Mount` gave and doesn't add to it. An offset of zero leaves
    // the rider where it is.
    if (bike.characterOffset != kZero) rider.Owner().SetLocalPosition(bike.characterOffset);
    rider.SetHandsBike(&bike);
}

Bike& PlayerSpawner::SpawnBike(const std::string& bikeName) {
    // A bike that is already there keeps its parts, its lamp and its place in the rider's hands.
    if (player_->bike && player_->bike->BikeName() == bikeName) return *player_->bike;
    // A bike that takes another's place under the same rider shows its lamp as the other did.
    std::optional<bool> lampLit;
    if (player_->bike) {
        // Without an old bike or a lamp on it, `lampLit` stays empty and the new bike's lamp is
        // left as it was made.
        if (const Ref<BikeLight> lamp = player_->bike->FrontLights()) lampLit = lamp->IsVisible();
        player_->bike->Owner().Destroy();
    }

    const BikeInfo& record = CharacterManager::i()->GetBike(bikeName);
    velo::Bike& bike = *Mount(record.prefabName).Get<velo::Bike>();
    bike.SetBike(record);
    bike.SetRearSmoke(true);
    // The player is given the name that was asked for, while `currentMotorcycle_` takes the
    // record's, which is what `Wears` compares.
    player_->SetConfiguredMotorcycle(ConfiguredItem(bikeName, {}));
    // This has to come before `SeatRider`, which reads both models from the player.
    player_->bike = bike;
    player_->SetMotorcycleAnimator(bike.GetComponent<MotorcycleAnimator>());
    SeatRider();
    if (lampLit) bike.ShowFrontLights(*lampLit);
    currentMotorcycle_ = record.name;
    return bike;
}

Character& PlayerSpawner::SpawnCharacter(const std::string& characterName) {
    // The prefab name was taken from the record, so a request for the record name of the rider
    // already there changes nothing.
    if (player_->character && player_->character->PrefabName() == characterName) return *player_->character;
    if (player_->character) player_->character->Owner().Destroy();

    const CharacterInfo& record = CharacterManager::i()->GetCharacter(characterName);
    velo::Character& rider = *Mount(record.name).Get<velo::Character>();
    rider.SetPrefabName(record.name);
    player_->SetConfiguredCharacter(ConfiguredItem(characterName, {}));
    player_->character = rider;
    player_->SetCharacterAnimator(rider.GetComponent<CharacterAnimator>());
    SeatRider();
    currentCharacter_ = record.name;
    return rider;
}

void PlayerSpawner::SpawnOutfit(const std::string& outfitName) {
    // The fallback is the default of the rider now mounted, so the outfit can't be fitted before
    // there is one.
    const auto outfit = LoadPart<OutfitInfo>(
        outfitName, CharacterManager::i()->DefaultItemForCharacter(player_->character->id, StoreItemType::Outfit));
    if (!outfit) return;
    currentOutfit_ = outfit->name;
    player_->character->SetOutfit(*outfit);
}

Helmet* PlayerSpawner::SpawnHelmet(const std::string& helmetName) {
    // A reference to the player's own field, so the assignments below change what the player
    // wears.
    Ref<Helmet>& helmet = player_->helmet;
    if (!helmet || helmet->PrefabName() != helmetName) {
        if (helmet) helmet->Owner().Destroy();
        // Cleared before the load, so a name without a model leaves the rider bareheaded and not
        // with a reference to the destroyed helmet.
        helmet = nullptr;
        if (const Template model = LoadTemplate(HelmetInfo::kFolder + helmetName)) {
            helmet = Instantiate(model).Get<Helmet>();
            helmet->SetPrefabName(model.name);
        }
    }
    currentHelmet_ = helmet ? helmet->PrefabName() : HelmetInfo::kNone;
    // From here on a kept helmet is treated like a new one. The rider under it may have been
    // replaced, and hair and head bone belong to the rider.
    player_->character->SetHairVisibility(!helmet);
    if (helmet) {
        helmet->Owner().SetParent(&Owner());
        helmet->SetHeadBone(*player_->character->HelmetTransform(), false);
    }
    return helmet;
}

void PlayerSpawner::SpawnPaintJob(const std::string& paintJobName) {
    const auto paintJob = LoadPart<PaintJobInfo>(
        paintJobName, CharacterManager::i()->DefaultItemForBike(player_->bike->BikeName(), StoreItemType::PaintJob));
    if (!paintJob) return;
    currentPaintJob_ = paintJob->name;
    player_->bike->SetPaintJob(*paintJob);
}

void PlayerSpawner::SpawnEngine(const std::string& engineName) {
    // The fallback goes by `currentMotorcycle_`, which `SpawnBike` sets, so the bike has to be
    // spawned first.
    const auto engine = LoadPart<EngineInfo>(
        engineName, CharacterManager::i()->DefaultItemForBike(currentMotorcycle_, StoreItemType::Engine));
    if (!engine) return;
    currentEngine_ = engine->name;
    // The bike is handed the shared pointer itself, where paint job and wheels go over as plain
    // records.
    player_->bike->SetEngine(engine);
}

void PlayerSpawner::SpawnWheels(const std::string& wheelsName) {
    const auto wheels = LoadPart<WheelInfo>(
        wheelsName, CharacterManager::i()->DefaultItemForBike(currentMotorcycle_, StoreItemType::Wheels));
    if (!wheels) return;
    currentWheels_ = wheels->name;
    player_->bike->SetWheels(*wheels);
}

}  // namespace velo
