#pragma once

#include <string_view>

#include "game/rider/StoreItemType.h"

namespace velo {

/// What the store's strip shows. The values are stored.
enum class StoreCategoryType {
    Bikes = 0,
    Characters = 1,
    Outfits = 2,
    PaintJobs = 3,
    Engines = 4,
    Wheels = 5,
    Helmets = 6
};

/// The categories that the buttons and arrows reach: helmets have no page of their own.
inline constexpr int kStoreCategoryCount = 6;

StoreItemType GetItemTypeForCat(StoreCategoryType cat);
/// Above the strip, in capitals; empty for helmets.
std::string_view CategoryDisplayName(StoreCategoryType cat);
/// In the message that says the player is short.
std::string_view CategoryItemName(StoreCategoryType cat);
/// The name by which the store's camera knows the category's framing.
std::string_view CategoryCameraName(StoreCategoryType cat);

}  // namespace velo
