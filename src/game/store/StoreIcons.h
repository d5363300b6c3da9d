#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace velo {

/// The engine icons of a group of bikes, by the engine's place in a bike's list.
struct EngineIconCollection {
    std::vector<std::string> bikes;
    std::vector<SpritePtr> sprites;

    /// In any letter case.
    bool HasBike(std::string_view bikeName) const;
    /// Null past the end.
    SpritePtr GetEngineSprite(int num) const;
};

/// The picture of every catalogue item, which the store, the mystery box and the map show.
struct StoreIcons {
    struct Named {
        std::string name;  ///< The item's key, in any letter case.
        SpritePtr sprite;
    };

    SpritePtr defaultSprite;
    std::vector<Named> sprites;
    std::vector<EngineIconCollection> engines;

    /// The default for a key without an icon.
    SpritePtr GetSpriteNamed(std::string_view s) const;
    SpritePtr GetEngineSprite(std::string_view bikeName, int num) const;
};

}  // namespace velo
