/*
 * Searches icons in list order without regard to letter case, and falls back to the default
 * sprite, which is null itself until one is set.
 */
#include "game/store/StoreIcons.h"

#include "engine/core/Strings.h"

namespace velo {

bool EngineIconCollection::HasBike(std::string_view bikeName) const {
    return std::ranges::any_of(bikes, [bikeName](const std::string& bike) { return EqualsIgnoreCase(bike, bikeName); });
}

SpritePtr EngineIconCollection::GetEngineSprite(int num) const {
    return num >= 0 && num < std::ssize(sprites) ? sprites[num] : nullptr;
}

SpritePtr StoreIcons::GetSpriteNamed(std::string_view s) const {
    for (const Named& named : sprites) {
        if (named.sprite && EqualsIgnoreCase(named.name, s)) return named.sprite;
    }
    return defaultSprite;
}

SpritePtr StoreIcons::GetEngineSprite(std::string_view bikeName, int num) const {
    for (const EngineIconCollection& collection : engines) {
        // The first collection that lists the bike decides: a number outside its sprites gives the
        // default, and no later collection is tried.
        if (!collection.HasBike(bikeName)) continue;
        const SpritePtr sprite = collection.GetEngineSprite(num);
        return sprite ? sprite : defaultSprite;
    }
    return defaultSprite;
}

}  // namespace velo
