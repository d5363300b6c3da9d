#pragma once

#include <string>

#include "game/frame/Script.h"
#include "game/rider/ConfiguredItem.h"
#include "game/rider/StoreItemType.h"

namespace velo {

class Bike;
class Character;
class Helmet;
class Player;

/// Turns a loadout into models under the `Player` beside it. Each step replaces only what has changed, and falls back
/// to the default for a key that it does not know.
class PlayerSpawner : public Script {
public:
    void Spawn(std::string_view characterFull, std::string_view bikeFull);
    void Spawn(ConfiguredItem rider, ConfiguredItem bike);
    /// Whether the models are those that `Spawn` made of this loadout. A part whose key is unknown counts as not worn.
    bool Wears(ConfiguredItem rider, ConfiguredItem bike) const;
    /// For trying an item on. A rider or bike comes with its default parts.
    void SpawnItem(const std::string& itemName, StoreItemType type);

    velo::Bike& SpawnBike(const std::string& bikeName);
    velo::Character& SpawnCharacter(const std::string& characterName);
    void SpawnOutfit(const std::string& outfitName);
    /// Null when no helmet is worn.
    Helmet* SpawnHelmet(const std::string& helmetName);
    void SpawnPaintJob(const std::string& paintJobName);
    void SpawnEngine(const std::string& engineName);
    void SpawnWheels(const std::string& wheelsName);

    // The keys that were used in the end.
    const std::string& MotorcycleStr() const { return currentMotorcycle_; }
    const std::string& PaintJobStr() const { return currentPaintJob_; }
    const std::string& WheelsStr() const { return currentWheels_; }
    const std::string& EngineStr() const { return currentEngine_; }
    const std::string& CharacterStr() const { return currentCharacter_; }
    const std::string& OutfitStr() const { return currentOutfit_; }
    const std::string& HelmetStr() const { return currentHelmet_; }

    Ref<velo::Bike> Bike() const;
    Ref<velo::Character> Character() const;

private:
    void OnCreate() override;

    Object& Mount(const std::string& prefabName) const;
    void SeatRider() const;

    Ref<Player> player_;
    std::string currentMotorcycle_, currentPaintJob_, currentWheels_, currentEngine_;
    std::string currentCharacter_, currentOutfit_, currentHelmet_;
};

}  // namespace velo
