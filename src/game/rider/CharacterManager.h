#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/frame/SingletonScript.h"
#include "game/rider/BikeInfo.h"
#include "game/rider/CharacterInfo.h"
#include "game/rider/ConfiguredItem.h"
#include "game/scoring/StoreItemInfo.h"

namespace velo {

struct GameSettings;

/// Knows the game's riders and motorcycles, and the player's choice of them. Keys are looked up in any letter case.
class CharacterManager : public SingletonScript<CharacterManager> {
public:
    Template playerCorePrefab;  ///< What every rider on a motorcycle is made from.
    std::vector<std::shared_ptr<CharacterInfo>> characters;
    std::vector<std::shared_ptr<BikeInfo>> bikes;
    std::shared_ptr<GameSettings> gameSettings;

    /// The player's choice of rider or motorcycle has changed, outside a save's load.
    static inline Event<> selectionChangedEvent;

    // The selection.

    /// Unless `cached`, it is read from the save.
    ConfiguredItem GetSelectedCharacter(bool cached = true) const;
    ConfiguredItem GetSelectedMotorcycle(bool cached = true) const;
    /// Changes the save, but does not write its file.
    void SetCharacter(const std::string& character, const std::string& outfit, const std::string& helmet,
                      const std::string& motorcycle, const std::string& paintJob, const std::string& wheels,
                      const std::string& engine);
    const std::string& GetSelectedCharacterBase() const { return configuredCharacter_.GetPrimaryItem(); }
    const std::string& GetSelectedMotorcycleBase() const { return configuredMotorcycle_.GetPrimaryItem(); }
    std::string GetSelectedItem(StoreItemType type);

    // The selected part if that rider or bike is the selected one, and otherwise its default.
    std::string GetSelectedCharacterOutfit(std::string_view character) const;
    /// Empty when the selection names no helmet.
    std::string GetSelectedCharacterHelmet(std::string_view character) const;
    std::string GetSelectedBikePaintJob(std::string_view motorcycle) const;
    std::string GetSelectedBikeWheels(std::string_view motorcycle) const;
    std::string GetSelectedBikeEngine(std::string_view motorcycle) const;
    std::string GetSecondaryItemOrDefault(const ConfiguredItem& cItem, int num, StoreItemType type) const;

    // The tables. In these the default rider or bike stands in for an unknown key.

    const CharacterInfo& GetCharacter(std::string_view id) const;
    const BikeInfo& GetBike(std::string_view id) const;
    /// The catalogue's entry; empty when it has none, and for a type that is no part.
    StoreItem GetDefaultItem(std::string_view parent, StoreItemType type) const;
    StoreItem GetDefaultOutfit(std::string_view parent) const { return GetDefaultItem(parent, StoreItemType::Outfit); }
    StoreItem GetDefaultHelmet(std::string_view parent) const { return GetDefaultItem(parent, StoreItemType::Helmet); }
    StoreItem GetDefaultPaintJob(std::string_view parent) const {
        return GetDefaultItem(parent, StoreItemType::PaintJob);
    }
    StoreItem GetDefaultWheels(std::string_view parent) const { return GetDefaultItem(parent, StoreItemType::Wheels); }
    StoreItem GetDefaultEngine(std::string_view parent) const { return GetDefaultItem(parent, StoreItemType::Engine); }

    /// Empty for an unknown key, and for a type that is no part of a rider or bike.
    std::string DefaultItemForCharacter(std::string_view characterName, StoreItemType type) const;
    std::string DefaultItemForBike(std::string_view bikeName, StoreItemType type) const;
    /// The rider or bike that a part belongs to. Those are their own parents, and a helmet has none.
    StoreItem GetItemParent(const StoreItem& storeItem) const;

    const Template& CharacterPrefab() const { return playerCorePrefab; }
    /// Empty when the rider has none.
    Template CharacterRagdoll(const std::string& id);
    void ClearUnusedCache() { ragdollPrefabDict_.clear(); }

private:
    void OnCreate() override { ReadSelection(); }
    void OnEnable() override;

    void ReadSelection();
    std::string SelectedPart(const ConfiguredItem& selected, std::string_view parent, int num,
                             StoreItemType type) const;
    std::string DefaultKey(std::string_view parent, StoreItemType type) const;

    ConfiguredItem configuredCharacter_, configuredMotorcycle_;
    std::map<std::string, Template> ragdollPrefabDict_;
};

}  // namespace velo
