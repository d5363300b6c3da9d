/*
 * Keeps the player's chosen rider and motorcycle, with their parts, in two cached items and
 * answers questions about them from the tables of riders and bikes. The cache is filled from the
 * save at creation and whenever a save is loaded, and SetCharacter updates save and cache
 * together. A query for a part looks first at the selection, then at the parent's default, which
 * is resolved through the store's catalogue. Parts are held by position, so the order used when an
 * item is built must match the numbers used to read it.
 */
#include "game/rider/CharacterManager.h"

#include "engine/core/Strings.h"
#include "game/frame/GameSettings.h"
#include "game/persistence/BundleManager.h"
#include "game/persistence/PlayerDataManager.h"
#include "game/presentation/VOManager.h"
#include "game/rider/PartInfo.h"
#include "game/scoring/StoreInfoManager.h"

namespace velo {
namespace {

// A linear search that returns the first match, or null. The pointer belongs to the table and
// lasts only as long as the record does.
template <class Record>
const Record* Find(const std::vector<std::shared_ptr<Record>>& table, std::string_view key) {
    for (const auto& record : table) {
        if (EqualsIgnoreCase(record->name, key)) return record.get();
    }
    return nullptr;
}

// Gives an empty key for a type that a rider doesn't have. GetDefaultItem depends on this to know
// when to try the bikes.
std::string DefaultPart(const CharacterInfo& character, StoreItemType type) {
    switch (type) {
        case StoreItemType::Outfit: return character.defaultOutfit;
        case StoreItemType::Helmet: return character.defaultHelmet;
        default: return {};
    }
}

std::string DefaultPart(const BikeInfo& bike, StoreItemType type) {
    switch (type) {
        case StoreItemType::PaintJob: return bike.defaultPaintJob;
        case StoreItemType::Engine: return bike.defaultEngine;
        case StoreItemType::Wheels: return bike.defaultWheels;
        default: return {};
    }
}

// Loads the part's own record and reads the parent's key from the given member. The result is
// empty if the record can't be loaded.
template <class Record>
StoreItem ParentOf(const std::string& key, std::string Record::*parent) {
    const auto record = Resources::Load<Record>(Record::kFolder + key);
    return record ? StoreInfoManager::i()->ItemForName((*record).*parent) : nullptr;
}

// The replacement carries no parts, so later queries fill them in from the defaults.
ConfiguredItem ValidOr(const ConfiguredItem& item, const std::string& defaultKey) {
    return item.IsValid() ? item : ConfiguredItem(defaultKey, {});
}

}  // namespace

void CharacterManager::OnEnable() {
    // Another save may hold another choice, so the cache is read afresh.
    Listen(PlayerDataManager::playerLoadedEvent, [this](PlayerSave&, bool) { ReadSelection(); });
}

void CharacterManager::ReadSelection() {
    // Must ask for the uncached value, or the cache would only be copied onto itself.
    configuredCharacter_ = GetSelectedCharacter(false);
    configuredMotorcycle_ = GetSelectedMotorcycle(false);
}

ConfiguredItem CharacterManager::GetSelectedCharacter(bool cached) const {
    if (cached) return configuredCharacter_;
    return ValidOr(ConfiguredItem(PlayerDataManager::i()->GetSelectedCharacter()), gameSettings->defaultCharacter);
}

ConfiguredItem CharacterManager::GetSelectedMotorcycle(bool cached) const {
    if (cached) return configuredMotorcycle_;
    return ValidOr(ConfiguredItem(PlayerDataManager::i()->GetSelectedMotorcycle()), gameSettings->defaultMotorcycle);
}

void CharacterManager::SetCharacter(const std::string& character, const std::string& outfit, const std::string& helmet,
                                    const std::string& motorcycle, const std::string& paintJob,
                                    const std::string& wheels, const std::string& engine) {
    // These positions are a contract with the getters below: outfit 0 and helmet 1 for a rider,
    // paint job 0, wheels 1 and engine 2 for a bike.
    ConfiguredItem rider(character, {outfit, helmet}), bike(motorcycle, {paintJob, wheels, engine});
    // Compares the parts too, so changing just the wheels counts as a change, while choosing the
    // same set again touches neither the save nor the listeners.
    if (rider.ToString() == configuredCharacter_.ToString() && bike.ToString() == configuredMotorcycle_.ToString()) {
        return;
    }
    PlayerDataManager::i()->GetPlayer().SetCharacter(character, outfit, helmet, motorcycle, paintJob, wheels, engine);
    configuredCharacter_ = std::move(rider);
    configuredMotorcycle_ = std::move(bike);
    // The cache is already new by this point, so the voice-over manager and the event's listeners
    // can read the new choice from it.
    VOManager::i()->SetCharacter();
    selectionChangedEvent.Raise();
}

std::string CharacterManager::GetSelectedItem(StoreItemType type) {
    // Repairs the cache itself rather than a copy, which is why this method isn't const.
    configuredCharacter_ = ValidOr(configuredCharacter_, gameSettings->defaultCharacter);
    configuredMotorcycle_ = ValidOr(configuredMotorcycle_, gameSettings->defaultMotorcycle);
    switch (type) {
        case StoreItemType::Character: return configuredCharacter_.GetPrimaryItem();
        case StoreItemType::Outfit: return GetSecondaryItemOrDefault(configuredCharacter_, 0, type);
        case StoreItemType::Helmet: return GetSecondaryItemOrDefault(configuredCharacter_, 1, type);
        case StoreItemType::Motorcycle: return configuredMotorcycle_.GetPrimaryItem();
        case StoreItemType::PaintJob: return GetSecondaryItemOrDefault(configuredMotorcycle_, 0, type);
        case StoreItemType::Wheels: return GetSecondaryItemOrDefault(configuredMotorcycle_, 1, type);
        case StoreItemType::Engine: return GetSecondaryItemOrDefault(configuredMotorcycle_, 2, type);
        default: return {};
    }
}

std::string CharacterManager::GetSelectedCharacterOutfit(std::string_view character) const {
    return SelectedPart(configuredCharacter_, character, 0, StoreItemType::Outfit);
}

std::string CharacterManager::GetSelectedCharacterHelmet(std::string_view character) const {
    const bool selected = configuredCharacter_.IsValid() && configuredCharacter_.GetPrimaryItem() == character;
    // Unlike the other part getters, this passes an empty helmet through instead of putting the
    // default in its place, so a bare head remains a possible choice.
    return selected ? configuredCharacter_.GetSecondaryItem(1) : DefaultKey(character, StoreItemType::Helmet);
}

std::string CharacterManager::GetSelectedBikePaintJob(std::string_view motorcycle) const {
    return SelectedPart(configuredMotorcycle_, motorcycle, 0, StoreItemType::PaintJob);
}

std::string CharacterManager::GetSelectedBikeWheels(std::string_view motorcycle) const {
    return SelectedPart(configuredMotorcycle_, motorcycle, 1, StoreItemType::Wheels);
}

std::string CharacterManager::GetSelectedBikeEngine(std::string_view motorcycle) const {
    return SelectedPart(configuredMotorcycle_, motorcycle, 2, StoreItemType::Engine);
}

std::string CharacterManager::SelectedPart(const ConfiguredItem& selected, std::string_view parent, int num,
                                           StoreItemType type) const {
    // This comparison is exact in letter case, whereas the table lookups are not. A key in
    // different case therefore gets the default part, even for the selected parent.
    const bool matches = selected.IsValid() && selected.GetPrimaryItem() == parent;
    return matches ? GetSecondaryItemOrDefault(selected, num, type) : DefaultKey(parent, type);
}

std::string CharacterManager::GetSecondaryItemOrDefault(const ConfiguredItem& cItem, int num,
                                                        StoreItemType type) const {
    const std::string part = cItem.GetSecondaryItem(num);
    // An empty part means that none was chosen, so the parent's default is used.
    return part.empty() ? DefaultKey(cItem.GetPrimaryItem(), type) : part;
}

const CharacterInfo& CharacterManager::GetCharacter(std::string_view id) const {
    const CharacterInfo* character = Find(characters, id);
    // The reference is to a table record or to the settings' default, so the caller doesn't own
    // it.
    return character ? *character : *gameSettings->defaultCharacterInfo;
}

const BikeInfo& CharacterManager::GetBike(std::string_view id) const {
    const BikeInfo* bike = Find(bikes, id);
    return bike ? *bike : *gameSettings->defaultBikeInfo;
}

StoreItem CharacterManager::GetDefaultItem(std::string_view parent, StoreItemType type) const {
    // The parent may be a rider or a bike, and the type settles which. For a bike's key and
    // PaintJob, GetCharacter supplies the default rider, who has no paint job, so the key stays
    // empty and the bike is asked. For an unknown key and Outfit, the default rider's outfit is
    // the answer.
    std::string key = DefaultPart(GetCharacter(parent), type);
    if (key.empty()) key = DefaultPart(GetBike(parent), type);
    return key.empty() ? nullptr : StoreInfoManager::i()->ItemForName(key);
}

std::string CharacterManager::DefaultKey(std::string_view parent, StoreItemType type) const {
    const StoreItem item = GetDefaultItem(parent, type);
    // A default that the catalogue doesn't list yields an empty key, not the key from the table.
    return item ? item->key : "";
}

std::string CharacterManager::DefaultItemForCharacter(std::string_view characterName, StoreItemType type) const {
    // Uses Find rather than GetCharacter, so an unknown rider isn't given the default rider's
    // parts.
    const CharacterInfo* character = Find(characters, characterName);
    return character ? DefaultPart(*character, type) : "";
}

std::string CharacterManager::DefaultItemForBike(std::string_view bikeName, StoreItemType type) const {
    const BikeInfo* bike = Find(bikes, bikeName);
    return bike ? DefaultPart(*bike, type) : "";
}

StoreItem CharacterManager::GetItemParent(const StoreItem& storeItem) const {
    // The item must not be null, as its type is read at once.
    switch (storeItem->type) {
        case StoreItemType::Character:
        case StoreItemType::Motorcycle: return storeItem;
        case StoreItemType::Outfit: return ParentOf(storeItem->key, &OutfitInfo::character);
        case StoreItemType::PaintJob: return ParentOf(storeItem->key, &PaintJobInfo::bike);
        case StoreItemType::Engine: return ParentOf(storeItem->key, &EngineInfo::bike);
        case StoreItemType::Wheels: return ParentOf(storeItem->key, &WheelInfo::bike);
        default: return nullptr;
    }
}

Template CharacterManager::CharacterRagdoll(const std::string& id) {
    // Loads once for each id. The entry is added before the load, so an empty result is remembered
    // too and isn't tried again until ClearUnusedCache empties the map.
    const auto [entry, added] = ragdollPrefabDict_.try_emplace(id);
    if (added) entry->second = BundleManager::i()->LoadTemplate("characters", "Ragdolls/" + id + " Ragdoll");
    return entry->second;
}

}  // namespace velo
