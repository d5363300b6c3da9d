/*
 * Gives the store's managers the pictures they show for currencies and items. Item icons go into
 * one list of key and sprite pairs, filled by walking the riders' roster and then the bikes'.
 * Items of one kind share a picture, whatever their name. Engines are kept apart, as one set of
 * sprites with the bikes it serves.
 */
#include "content/rider/Roster.h"
#include "content/store/Store.h"
#include "game/rider/PartInfo.h"
#include "game/store/CurrencyManager.h"
#include "game/store/StoreManager.h"

namespace velo {
namespace {

// Appends without looking for the key first, so a key that is given twice gets two entries.
void Name(StoreIcons& icons, const std::vector<std::string>& keys, const SpritePtr& sprite) {
    for (const std::string& key : keys) icons.sprites.push_back({key, sprite});
}

}  // namespace

void SetUpCurrencyPictures(CurrencyManager& manager) {
    manager.gasCapsTexture = RequireSprite("icons/gas-cap")->Picture();
    manager.keyTexture = RequireSprite("icons/key")->Picture();
    manager.enginePartsTexture = RequireSprite("icons/engine-part")->Picture();
    manager.boostsTexture = RequireSprite("icons/boost")->Picture();
}

void SetUpStoreIcons(StoreManager& manager) {
    auto icons = std::make_shared<StoreIcons>();
    icons->defaultSprite = RequireSprite("icons/store");
    const SpritePtr helmet = RequireSprite("store/helmet");
    for (const auto& rider : RiderRoster()) {
        Name(*icons, {rider->name}, RequireSprite("store/rider"));
        Name(*icons, rider->outfits, RequireSprite("store/outfit"));
        Name(*icons, rider->includeHelmets, helmet);
    }
    icons->sprites.push_back({HelmetInfo::kNone, RequireSprite("icons/close")});
    EngineIconCollection engines;
    for (const auto& bike : BikeRoster()) {
        Name(*icons, {bike->name}, RequireSprite("store/bike"));
        Name(*icons, bike->paintJobs, RequireSprite("store/paint"));
        Name(*icons, bike->wheels, RequireSprite("store/wheel"));
        // The bike joins a single collection, so the three engine sprites below serve the whole
        // roster.
        engines.bikes.push_back(bike->name);
    }
    // Stock, tuned and race engines, by their place in every bike's list: one chevron more for each step up.
    engines.sprites = {RequireSprite("store/engine"), RequireSprite("store/engine-tuned"),
                       RequireSprite("store/engine-race")};
    icons->engines.push_back(std::move(engines));
    // Handed over last, when the list is complete; `icons` is empty after the move.
    manager.storeIcons = std::move(icons);
}

}  // namespace velo
