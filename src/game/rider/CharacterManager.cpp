#include "game/rider/CharacterManager.h"

#include "engine/core/Strings.h"
#include "game/frame/GameSettings.h"

namespace velo {
namespace {

template <class Record>
const Record* Find(const std::vector<std::shared_ptr<Record>>& table, std::string_view key) {
    for (const auto& record : table) {
        if (EqualsIgnoreCase(record->name, key)) return record.get();
    }
    return nullptr;
}

}  // namespace

const CharacterInfo& CharacterManager::GetCharacter(std::string_view id) const {
    const CharacterInfo* character = Find(characters, id);
    return character ? *character : *gameSettings->defaultCharacterInfo;
}

const BikeInfo& CharacterManager::GetBike(std::string_view id) const {
    const BikeInfo* bike = Find(bikes, id);
    return bike ? *bike : *gameSettings->defaultBikeInfo;
}

std::string CharacterManager::DefaultItemForCharacter(std::string_view characterName, StoreItemType type) const {
    const CharacterInfo* character = Find(characters, characterName);
    if (!character) return {};
    switch (type) {
        case StoreItemType::Outfit: return character->defaultOutfit;
        case StoreItemType::Helmet: return character->defaultHelmet;
        default: return {};
    }
}

std::string CharacterManager::DefaultItemForBike(std::string_view bikeName, StoreItemType type) const {
    const BikeInfo* bike = Find(bikes, bikeName);
    if (!bike) return {};
    switch (type) {
        case StoreItemType::PaintJob: return bike->defaultPaintJob;
        case StoreItemType::Engine: return bike->defaultEngine;
        case StoreItemType::Wheels: return bike->defaultWheels;
        default: return {};
    }
}

}  // namespace velo
