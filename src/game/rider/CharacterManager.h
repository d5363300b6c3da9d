#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/rider/BikeInfo.h"
#include "game/rider/CharacterInfo.h"
#include "game/rider/StoreItemType.h"

namespace velo {

struct GameSettings;

/// Knows the game's riders and motorcycles. Keys are looked up in any letter case.
// TODO(#4): the selected loadout, the parents of parts, and the templates of the player and the ragdolls.
class CharacterManager : public SingletonScript<CharacterManager> {
public:
    std::vector<std::shared_ptr<CharacterInfo>> characters;
    std::vector<std::shared_ptr<BikeInfo>> bikes;
    std::shared_ptr<GameSettings> gameSettings;

    /// The default rider or bike stands in for an unknown key.
    const CharacterInfo& GetCharacter(std::string_view id) const;
    const BikeInfo& GetBike(std::string_view id) const;

    /// Empty for an unknown key, and for a type that is no part of a rider or bike.
    std::string DefaultItemForCharacter(std::string_view characterName, StoreItemType type) const;
    std::string DefaultItemForBike(std::string_view bikeName, StoreItemType type) const;
};

}  // namespace velo
